#include "screen/guardians/HomeGuardianDialog.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

HomeGuardianDialog* HomeGuardianDialog::create() { return engine::twoPhaseCreate(new HomeGuardianDialog()); }

bool HomeGuardianDialog::init() {
    if (!initDialog(true)) return false;
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void HomeGuardianDialog::update(float dt) {
    (void)dt;
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
