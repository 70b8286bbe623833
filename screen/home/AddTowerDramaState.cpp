#include "screen/home/AddTowerDramaState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

AddTowerDramaState* AddTowerDramaState::create(int dramaId) {
    return engine::twoPhaseCreate(new AddTowerDramaState(), [&](AddTowerDramaState* s) { return s->init(dramaId); });
}

bool AddTowerDramaState::init(int dramaId) {
    if (!initView(true)) return false;
    dramaId_ = dramaId;
    return tap_to_close::addCatcher(this);
}

void AddTowerDramaState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
