#include "screen/guardians/UnlockGuardianSummonDialog.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace {
constexpr int EVENT_TAP = 1;
}

UnlockGuardianSummonDialog* UnlockGuardianSummonDialog::create() {
    return engine::twoPhaseCreate(new UnlockGuardianSummonDialog());
}

bool UnlockGuardianSummonDialog::init() {
    if (!initDialog(true)) return false;
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void UnlockGuardianSummonDialog::update(float dt) {
    State::update(dt);
    if (getEvent().event != EVENT_TAP) return;
    clearEvent();
    if (StateManager::getInstance()->getCurrent() != this) return;
    setEvent(EVENT_CLOSE, 0);
    StateManager::getInstance()->popState();
}

}  // namespace tovra
