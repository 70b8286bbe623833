#include "screen/dungeon/DungeonPorterState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

DungeonPorterState* DungeonPorterState::create() { return engine::twoPhaseCreate(new DungeonPorterState()); }

bool DungeonPorterState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void DungeonPorterState::update(float dt) {
    (void)dt;
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
