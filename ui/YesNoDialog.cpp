/*
 * Builds a dialog body with two answer buttons and turns their events into calls to yes() and
 * no(). The shorter init overloads lead into the longest one, so overriding that one covers all
 * three. An answer arrives as the state's pending event, and update() handles at most one each
 * time it runs.
 */
#include "ui/YesNoDialog.h"

#include "app/SE.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"

namespace tovra {

namespace {
constexpr float kYesX = 420.f;
constexpr float kNoX = 220.f;
}  // namespace

bool YesNoDialog::init(bool backdrop, const std::string& text, bool yesEnabled, Gravity gravity) {
    return init(backdrop, text, yesEnabled, DIALOG_CENTER_X, dialogY(gravity));
}

bool YesNoDialog::init(bool backdrop, const std::string& text, bool yesEnabled, int x, int y) {
    // With no size given, the choice is left to Dialog.
    return init(backdrop, text, yesEnabled, x, y, std::nullopt);
}

bool YesNoDialog::init(bool backdrop, const std::string& text, bool yesEnabled, int x, int y,
                       std::optional<engine::Size> size) {
    if (!initView(backdrop)) {
        return false;
    }
    dialog = Dialog::create(false, size);
    if (dialog == nullptr) {
        return false;
    }
    if (!text.empty()) {
        dialog->addText(text);
    }
    dialog->setTag(DIALOG_TAG);
    dialog->setPosition(engine::Vec2(float(x), float(y)));
    addChild(dialog, 0);
    setWindow(dialog);
    // Read after the text has gone in, so the buttons are placed by the height the dialog has with
    // it.
    const float height = dialog->getWindowSize().height;
    createYesButton(yesEnabled, float(y), height);
    createNoButton(yesEnabled, float(y), height);
    SE::play("se_open", 0.2f);
    return true;
}

void YesNoDialog::createYesButton(bool enabled, float y, float height) {
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES, enabled);
    if (yesButton == nullptr) return;
    yesButton->setTag(YES_TAG);
    // The button hangs below the dialog's lower edge: a dialog 200 high at y 480 puts it at 480 -
    // (100 + 105) = 275. Its x stays the same wherever the dialog is placed.
    yesButton->setPosition(engine::Vec2(kYesX, y - (height / 2.f + OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM)));
    addChild(yesButton, 1);
    yesButton->animIn();
}

void YesNoDialog::createNoButton(bool enabled, float y, float height) {
    (void)enabled;
    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    if (noButton == nullptr) return;
    noButton->setTag(NO_TAG);
    noButton->setPosition(engine::Vec2(kNoX, y - (height / 2.f + OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM)));
    addChild(noButton, 1);
    noButton->animIn();
}

bool YesNoDialog::takePending(State& state, int event) {
    if (state.getEvent().event != event) {
        return false;
    }
    // Cleared before the caller acts on the answer, so an event posted from yes() or no() is not
    // wiped.
    state.clearEvent();
    return true;
}

void YesNoDialog::update(float dt) {
    (void)dt;
    if (takePending(*this, EVENT_YES)) {
        yes();
    } else if (takePending(*this, EVENT_NO)) {
        no();
    }
}

}  // namespace tovra
