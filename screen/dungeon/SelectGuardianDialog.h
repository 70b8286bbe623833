// tovra::SelectGuardianDialog: the choice among the run's guardian allies, opened from the
// avatar tap area. Least form: a tap closes it (event 1). Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class SelectGuardianDialog : public State {
public:
    static SelectGuardianDialog* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::SelectGuardianDialog"; }

protected:
    SelectGuardianDialog() = default;
};

}  // namespace tovra
