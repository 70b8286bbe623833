#include "screen/guardians/GuardianDeckSelectState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

GuardianDeckSelectState* GuardianDeckSelectState::create() {
    return engine::twoPhaseCreate(new GuardianDeckSelectState());
}

bool GuardianDeckSelectState::init() {
    if (!initView(true)) return false;
    tovra::ScreenButton* catcher =
        tovra::ScreenButton::create(tovra::ScreenButton::TOUCH_MODE_TAP, tovra::ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void GuardianDeckSelectState::update(float dt) {
    State::update(dt);
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}
