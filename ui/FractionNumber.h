// FractionNumber: "shown/max" that counts its shown part to a new target over four frames of
// equal steps (the step truncated toward zero), showing the exact target on the fifth and on
// every frame after, until the next setCurrent or setCountImmidiately. Counts per frame,
// whatever the frame time.
#pragma once

#include "app/ViewBase.h"

class Number;

class FractionNumber : public ViewBase {
public:
    static FractionNumber* create();

    bool init() override;
    void update(float dt) override;

    // Shown 0 of n at once; counter, target and step stay.
    void setMax(int n);
    void setCurrent(int n);
    void setCountImmidiately(int n);
    void remove();

    int getShown() const { return shown; }
    Number* getNumber() const { return number; }

protected:
    FractionNumber() = default;

private:
    void show(int value);

    int shown = 0;
    int maximum = 0;
    int target = 0;
    int step = 0;
    float counter = 0.f;
    Number* number = nullptr;  // child
};
