// tovra::SelectButtonDialog: the base of the choice dialogs: two or three circular buttons
// sending 1237 (left), 1238 (right) and 1239 (centre). update() reads the pending pair without
// taking it, hands those three to left(), right() and center() and leaves every other pair
// pending. Closing is the subclass's; this base plays no sound.
#pragma once

#include <string>

#include "app/State.h"

class CircleButton;

namespace tovra {

class SelectButtonDialog : public State {
public:
    static constexpr int EVENT_LEFT = 1237;
    static constexpr int EVENT_RIGHT = 1238;
    static constexpr int EVENT_CENTER = 1239;
    static constexpr float OFFSET_BUTTON_X_FROM_DIALOG_TWO = 192.f;
    static constexpr float OFFSET_BUTTON_X_FROM_DIALOG_THREE = 360.f;
    static constexpr float OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM = 70.f;

    static CircleButton* createButton(int type, int event, const std::string& text, int value, bool enabled,
                                      int x, int y);

    // Left and right shown and animated in; a disabled, hidden centre button beside them.
    virtual bool initTwoButton(bool backdrop, int leftType, const std::string& leftText, bool leftEnabled,
                               int leftValue, int rightType, const std::string& rightText, bool rightEnabled,
                               int rightValue, int x, int y);
    virtual bool initThreeButton(bool backdrop, int leftType, const std::string& leftText, bool leftEnabled,
                                 int leftValue, int centerType, const std::string& centerText,
                                 bool centerEnabled, int centerValue, int rightType,
                                 const std::string& rightText, bool rightEnabled, int rightValue, int x, int y);
    virtual void left() = 0;
    virtual void center() = 0;
    virtual void right() = 0;

    void update(float dt) override;

    CircleButton* getLeftButton() const { return leftButton; }
    CircleButton* getRightButton() const { return rightButton; }
    CircleButton* getCenterButton() const { return centerButton; }

protected:
    SelectButtonDialog() = default;

    CircleButton* leftButton = nullptr;  // children
    CircleButton* rightButton = nullptr;
    CircleButton* centerButton = nullptr;

private:
    // The buttons' row: y - y / 2 + 70, the halving in integers.
    static int rowY(int y) { return y - y / 2 + static_cast<int>(OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM); }
    bool addShown(CircleButton* button);
};

}  // namespace tovra
