// tovra::UnlockGuardianSummonDialog: the notice that guardian summoning is unlocked (the first
// summon is free). This form closes on a tap with its own closing pair (1234, 0); the notice
// itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class UnlockGuardianSummonDialog : public State {
public:
    // The pair the dialog closes with.
    static constexpr int EVENT_CLOSE = 1234;

    static UnlockGuardianSummonDialog* create();
    bool init() override;
    void update(float dt) override;

protected:
    UnlockGuardianSummonDialog() = default;
};

}  // namespace tovra
