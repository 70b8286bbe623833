// tovra::GuardianAbilityStrengthenDialog: the dialog that strengthens a guardian's ability with material guardians.
// This least form keeps its arguments and closes on a tap anywhere with (0, 0); the guardian
// screens complete it in place. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class GuardianInfoModel;

class GuardianAbilityStrengthenDialog : public State {
public:
    static GuardianAbilityStrengthenDialog* create(const std::string& guardianId);

    using State::init;
    virtual bool init(const std::string& guardianId);
    void update(float dt) override;

    const std::string& getGuardianId() const { return guardianId_; }
protected:
    GuardianAbilityStrengthenDialog() = default;

private:
    std::string guardianId_;
};

}  // namespace tovra
