// tovra::TutorialLoginBonusState: the login bonus screen, pushed after a successful login-bonus
// request with the progress value the server answered. This form keeps that value and closes on
// a tap with no event; the screen itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class TutorialLoginBonusState : public State {
public:
    static TutorialLoginBonusState* create(int value);
    using State::init;
    virtual bool init(int value);
    void update(float dt) override;

    int getValue() const { return value_; }

protected:
    TutorialLoginBonusState() = default;

private:
    int value_ = 0;
};

}  // namespace tovra
