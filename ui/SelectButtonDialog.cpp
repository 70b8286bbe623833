/*
 * Lays out a row of two or three circular buttons and turns their events into calls on the
 * subclass. Each init function opens the dialog, places the buttons around x on the row from
 * rowY(), then adds them and starts their entry animation. update() then checks the pending event
 * each time it runs and calls at most one handler.
 */
#include "ui/SelectButtonDialog.h"

#include "ui/CircleButton.h"
#include "ui/YesNoDialog.h"

namespace tovra {

CircleButton* SelectButtonDialog::createButton(int type, int event, const std::string& text, int value,
                                               bool enabled, int x, int y) {
    CircleButton* button = CircleButton::create(type, event, text, value, enabled);
    if (button != nullptr) {
        button->setPosition(engine::Vec2(float(x), float(y)));
    }
    return button;
}

// Rejects a button that could not be created, so the init functions can test creation and adding
// in one step. The button is already a child when its entry animation starts.
bool SelectButtonDialog::addShown(CircleButton* button) {
    if (button == nullptr) return false;
    addChild(button);
    button->animIn();
    return true;
}

bool SelectButtonDialog::initTwoButton(bool backdrop, int leftType, const std::string& leftText, bool leftEnabled,
                                       int leftValue, int rightType, const std::string& rightText,
                                       bool rightEnabled, int rightValue, int x, int y) {
    if (!initDialog(backdrop)) {
        return false;
    }
    // The two visible buttons stand 96 to either side of x. With x 320 they are at 224 and 416,
    // and the hidden centre button is one more step of 192 along, at 608; y 480 gives row 480 -
    // 240 + 70 = 310.
    const int bx = x - static_cast<int>(OFFSET_BUTTON_X_FROM_DIALOG_TWO / 2.f);
    const int by = rowY(y);
    const int step = static_cast<int>(OFFSET_BUTTON_X_FROM_DIALOG_TWO);
    leftButton = createButton(leftType, EVENT_LEFT, leftText, leftValue, leftEnabled, bx, by);
    rightButton = createButton(rightType, EVENT_RIGHT, rightText, rightValue, rightEnabled, bx + step, by);
    if (!addShown(leftButton) || !addShown(rightButton)) {
        return false;
    }
    // The centre button exists here too, so getCenterButton() is not null after a successful init.
    // It is added directly, without addShown(), and so gets no entry animation.
    centerButton = createButton(CircleButton::NO, EVENT_CENTER, "", 0, false, bx + 2 * step, by);
    if (centerButton == nullptr) {
        return false;
    }
    centerButton->setVisible(false);
    addChild(centerButton);
    return true;
}

bool SelectButtonDialog::initThreeButton(bool backdrop, int leftType, const std::string& leftText,
                                         bool leftEnabled, int leftValue, int centerType,
                                         const std::string& centerText, bool centerEnabled, int centerValue,
                                         int rightType, const std::string& rightText, bool rightEnabled,
                                         int rightValue, int x, int y) {
    if (!initDialog(backdrop)) {
        return false;
    }
    // Here half the offset is the distance between neighbours: with x 320 the buttons stand at
    // 140, 320 and 500.
    const int step = static_cast<int>(OFFSET_BUTTON_X_FROM_DIALOG_THREE / 2.f);
    const int bx = x - step;
    const int by = rowY(y);
    leftButton = createButton(leftType, EVENT_LEFT, leftText, leftValue, leftEnabled, bx, by);
    centerButton = createButton(centerType, EVENT_CENTER, centerText, centerValue, centerEnabled, bx + step, by);
    rightButton = createButton(rightType, EVENT_RIGHT, rightText, rightValue, rightEnabled, bx + 2 * step, by);
    return addShown(leftButton) && addShown(centerButton) && addShown(rightButton);
}

// The layout is not consulted: a pending 1239 calls center() in a two-button dialog as well.
void SelectButtonDialog::update(float dt) {
    (void)dt;
    if (YesNoDialog::takePending(*this, EVENT_CENTER)) {
        center();
    } else if (YesNoDialog::takePending(*this, EVENT_RIGHT)) {
        right();
    } else if (YesNoDialog::takePending(*this, EVENT_LEFT)) {
        left();
    }
}

}  // namespace tovra
