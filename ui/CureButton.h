// CureButton: the battle's potion button: a blank disc, the potion icon (an inoperable
// CommonButton) and the remaining count, resting at scale 0.6; it blinks while a potion may be
// drunk. A tap always posts global event 5 (value 0), whatever setGlobal says. Main thread only.
#pragma once

#include "ui/Button.h"

class CommonButton;
class Number;

namespace engine {
class Sprite;
}

class CureButton : public Button {
public:
    // Looks chosen by setState: 0 in, 1 rest, 2 pressed down, 3 tapped, 4 out.
    using State = int;
    static constexpr int DISC_TAG = 1;
    static constexpr int ICON_TAG = 2;
    static constexpr int NUMBER_TAG = 3;
    static constexpr int POTION_EVENT = 5;
    static constexpr float REST_SCALE = 0.6f;

    static CureButton* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void animOut() override {}
    void animIn() override {}
    void setEnabled(bool enabled) override;
    void onPress(bool down) override;

    void setCount(int count);
    void setShine(bool shine);
    bool getShine() const { return isShine; }
    void setState(State state);

    CommonButton* getIcon() const;
    Number* getNumber() const;

protected:
    CureButton() = default;

private:
    void animPress();
    void animPressed();
    void rest();

    bool isShine = false;
};
