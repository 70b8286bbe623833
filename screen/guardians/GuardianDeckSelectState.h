// GuardianDeckSelectState: the screen on which the player chooses the active guardian deck
// before a tower run. This form is a plain screen that a tap closes without a change; the deck
// rows and the choice are built over it. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class GuardianDeckSelectState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;

    // Built and initialised; null when the initialisation fails.
    static GuardianDeckSelectState* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "GuardianDeckSelectState"; }

protected:
    GuardianDeckSelectState() = default;
};
