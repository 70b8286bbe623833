#include "screen/shop/ConfirmItemBoxMaxDialog.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

ConfirmItemBoxMaxDialog* ConfirmItemBoxMaxDialog::create() { return engine::twoPhaseCreate(new ConfirmItemBoxMaxDialog()); }

bool ConfirmItemBoxMaxDialog::init() {
    if (!initDialog(true)) return false;
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (!catcher) return false;
    addChild(catcher, 99);
    return true;
}

void ConfirmItemBoxMaxDialog::update(float dt) {
    State::update(dt);
    if (getEvent().event != EVENT_TAP) return;
    clearEvent();
    setEvent(EVENT_DECLINED, 0);
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
