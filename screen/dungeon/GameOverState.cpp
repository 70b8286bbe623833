#include "screen/dungeon/GameOverState.h"

#include "app/EventManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GameOverState* GameOverState::create(GameOverType type) {
    return engine::twoPhaseCreate(new GameOverState(), [&](GameOverState* s) { return s->init(type); });
}

bool GameOverState::init(GameOverType t) {
    if (!initView(true)) return false;
    type = t;
    return tap_to_close::addCatcher(this);
}

void GameOverState::update(float dt) {
    (void)dt;
    // The screen has run: the run ends.
    if (tap_to_close::popOnTap(this)) EventManager::getInstance()->setEvent(EVENT_END_OF_RUN, 0);
}

}  // namespace tovra
