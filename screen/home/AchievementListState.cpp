#include "screen/home/AchievementListState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

AchievementListState* AchievementListState::create() {
    return engine::twoPhaseCreate(new AchievementListState(), [&](AchievementListState* s) { return s->init(); });
}

bool AchievementListState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void AchievementListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
