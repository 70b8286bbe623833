/*
 * Shows a message in a Dialog as a state of its own and waits for a tap to close it. The short
 * create forms default to no backdrop and the 600 x 280 size. init puts the dialog and a tap
 * catcher in place and starts the opening animation; from then on update polls for the catcher's
 * event and starts the closing one.
 */
#include "ui/MessageDialog.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"

namespace tovra {

MessageDialog* MessageDialog::create(const std::string& text, Gravity gravity) {
    return create(text, false, gravity);
}

MessageDialog* MessageDialog::create(const std::string& text, bool backdrop, Gravity gravity) {
    return create(text, backdrop, engine::Size(float(DIALOG_DEFAULT_WIDTH), float(DIALOG_DEFAULT_HEIGHT)), gravity);
}

MessageDialog* MessageDialog::create(const std::string& text, bool backdrop, const engine::Size& size,
                                     Gravity gravity) {
    return engine::twoPhaseCreate(new MessageDialog(),
                                  [&](MessageDialog* d) { return d->init(text, backdrop, size, gravity); });
}

bool MessageDialog::init(const std::string& message, bool backdrop, const engine::Size& size, Gravity gravity) {
    if (!initDialog(backdrop)) {
        return false;
    }
    text = message;
    Dialog* dialog = Dialog::create(true, size);
    if (dialog == nullptr) {
        return false;
    }
    dialog->addText(text);
    setWindow(dialog);
    addChild(dialog, 0, TAG_WINDOW);
    SE::play("se_open", 0.2f);
    dialog->setPosition(engine::Vec2(float(DIALOG_CENTER_X), positionYFor(gravity)));
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) {
        return false;
    }
    // Order 2 places the catcher above the dialog at 0, so taps on the message body close it too.
    addChild(catcher, 2, TAG_SCREEN_BUTTON);
    AnimIn(nullptr);
    return true;
}

void MessageDialog::update(float dt) {
    (void)dt;
    // An event other than EVENT_CLOSE is taken out here and ignored.
    if (popEvent().event == EVENT_CLOSE) {
        // The pop waits in the callback, so the state stays on the stack while the closing
        // animation plays.
        AnimOut([] { StateManager::getInstance()->popState(); });
    }
}

void MessageDialog::setScreenButtonGlobalZOrder(int z) {
    if (engine::Node* catcher = getChildByTag(TAG_SCREEN_BUTTON)) {
        catcher->setGlobalZOrder(float(z));
    }
}

}  // namespace tovra
