#include "screen/home/MigrationSelectState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

MigrationSelectState* MigrationSelectState::create() { return engine::twoPhaseCreate(new MigrationSelectState()); }

bool MigrationSelectState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void MigrationSelectState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
