#include "screen/home/AddTowerState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

AddTowerState* AddTowerState::create(int addType) {
    return engine::twoPhaseCreate(new AddTowerState(), [&](AddTowerState* s) { return s->init(addType); });
}

bool AddTowerState::init(int addType) {
    if (!initView(true)) return false;
    addType_ = addType;
    return tap_to_close::addCatcher(this);
}

void AddTowerState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_CANCEL, 0);
}

}  // namespace tovra
