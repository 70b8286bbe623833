// tovra::GoUpstairsDialog: asks whether to go to the next floor (the question is the game text
// of the key it is made with); going up posts global event 14. Least form: a tap on the upper
// half of the screen goes up (closing with event 1), on the lower half stays (event 2).
// Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class GoUpstairsDialog : public State {
public:
    enum Event : int { EVENT_UP = 1, EVENT_STAY = 2 };
    static constexpr int GO_UPSTAIRS_EVENT = 14;

    static GoUpstairsDialog* create(const std::string& textKey);

    using State::init;
    virtual bool init(const std::string& textKey);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GoUpstairsDialog"; }

    const std::string& getTextKey() const { return textKey; }

protected:
    GoUpstairsDialog() = default;

private:
    std::string textKey;
};

}  // namespace tovra
