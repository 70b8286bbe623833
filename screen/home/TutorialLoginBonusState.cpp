#include "screen/home/TutorialLoginBonusState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

TutorialLoginBonusState* TutorialLoginBonusState::create(int value) {
    return engine::twoPhaseCreate(new TutorialLoginBonusState(), [&](TutorialLoginBonusState* s) { return s->init(value); });
}

bool TutorialLoginBonusState::init(int value) {
    if (!initView(true)) return false;
    value_ = value;
    return tap_to_close::addCatcher(this);
}

void TutorialLoginBonusState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
