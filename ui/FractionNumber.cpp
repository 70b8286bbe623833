/*
 * Displays a value over its maximum and counts towards a new value in four steps, one per update
 * call whatever the frame time.
 */
#include "ui/FractionNumber.h"

#include <string>

#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Number.h"

namespace {
constexpr float kSteps = 4.f;
constexpr float kImmediate = 5.f;
}  // namespace

FractionNumber* FractionNumber::create() { return engine::twoPhaseCreate(new FractionNumber()); }

bool FractionNumber::init() {
    if (!ViewBase::init()) {
        return false;
    }
    number = Number::create();
    if (number == nullptr) {
        return false;
    }
    number->setAlign(Number::RIGHT);
    addChild(number);
    scheduleUpdate();
    return true;
}

void FractionNumber::show(int value) {
    number->setString(std::to_string(value) + "/" + std::to_string(maximum));
}

void FractionNumber::setMax(int n) {
    shown = 0;
    maximum = n;
    show(0);
}

void FractionNumber::setCurrent(int n) {
    target = n;
    counter = 0.f;
    // From 10 to 30 the step is 5: four updates show 15, 20, 25 and 30, and the next assigns the
    // target itself, so the end value is exact.
    step = (n - shown) / 4;
}

void FractionNumber::setCountImmidiately(int n) {
    shown = n;
    target = n;
    // Lies beyond kSteps, so update matches neither branch and leaves the number alone until
    // setCurrent restarts the count.
    counter = kImmediate;
    step = 0;
    show(n);
}

void FractionNumber::update(float dt) {
    (void)dt;
    if (counter < kSteps) {
        shown += step;
        show(shown);
        counter += 1.f;
    } else if (counter == kSteps) {
        shown = target;
        show(target);
    }
}

void FractionNumber::remove() { removeFromParent(true); }
