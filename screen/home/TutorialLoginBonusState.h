// tovra::TutorialLoginBonusState: the login bonus list of the tutorial, from a day. This form
// keeps what it was opened with and closes on a tap with the screen's plain close; the screen
// itself is built over it. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class TutorialLoginBonusState : public State {
public:
    static TutorialLoginBonusState* create(int day);
    using State::init;
    virtual bool init(int day);
    void update(float dt) override;
    std::string getName() const override { return "tovra::TutorialLoginBonusState"; }
    int getDay() const { return day_; }

protected:
    TutorialLoginBonusState() = default;

private:
    int day_{};
};

}  // namespace tovra
