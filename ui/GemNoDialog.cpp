/*
 * Lays out a two-button dialog and turns its pending button events into calls of the subclass's
 * yes and no. The shorter init forms funnel into the longest one, which creates the buttons,
 * starts their entrance and plays the opening sound. After that, update polls for an answer each
 * time it is called.
 */
#include "ui/GemNoDialog.h"

#include "app/SE.h"
#include "ui/CircleButton.h"
#include "ui/YesNoDialog.h"

namespace tovra {

bool GemNoDialog::initGem(int price, bool enabled, bool backdrop, int x, int y) {
    return init(CircleButton::GEM, enabled, backdrop, price, x, y);
}

bool GemNoDialog::initYes(bool enabled, int x, int y) {
    return init(CircleButton::YES, enabled, false, 0, x, y);
}

bool GemNoDialog::init(int type, bool enabled, bool backdrop, int value, int x, int y) {
    return init(type, enabled, backdrop, value, x, y, std::nullopt);
}

bool GemNoDialog::init(int type, bool enabled, bool backdrop, int value, int x, int y,
                       std::optional<engine::Size> size) {
    (void)size;
    if (!initDialog(backdrop)) {
        return false;
    }
    // Works from y alone, in whole units: y = 510 gives 510 - 255 - 95 = 160. The division
    // truncates, so 511 gives 161.
    const int buttonY = y - y / 2 - static_cast<int>(OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM);
    const float dx = OFFSET_BUTTON_X_FROM_DIALOG_CENTER;
    yesButton = CircleButton::create(type, YesNoDialog::EVENT_YES, value, enabled);
    noButton = CircleButton::create(CircleButton::NO, YesNoDialog::EVENT_NO);
    if (yesButton == nullptr || noButton == nullptr) {
        return false;
    }
    yesButton->setTag(YES_TAG);
    yesButton->setPosition(engine::Vec2(float(x) + dx, float(buttonY)));
    yesButton->animIn();
    addChild(yesButton, 1);
    noButton->setTag(NO_TAG);
    noButton->setPosition(engine::Vec2(float(x) - dx, float(buttonY)));
    noButton->animIn();
    addChild(noButton, 1);
    SE::play("se_open", 0.2f);
    return true;
}

void GemNoDialog::animOutButtons() {
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
}

void GemNoDialog::update(float dt) {
    (void)dt;
    // Yes is tried first, and one update handles at most one answer; a waiting no is then left for
    // a later call.
    if (YesNoDialog::takePending(*this, YesNoDialog::EVENT_YES)) {
        yes();
    } else if (YesNoDialog::takePending(*this, YesNoDialog::EVENT_NO)) {
        no();
    }
}

}  // namespace tovra
