// tovra::HomeGuardianDialog: the home guardian menu, opened from the home menu window. This form
// is a plain screen that a tap closes (event 1, no callback value); the menu itself is built over
// it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class HomeGuardianDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;

    static HomeGuardianDialog* create();
    bool init() override;
    void update(float dt) override;

protected:
    HomeGuardianDialog() = default;
};

}  // namespace tovra
