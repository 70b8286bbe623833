// tovra::GuardianAbilityDetailDialog: the detail dialog of a guardian ability at a level.
// This least form keeps its arguments and closes on a tap anywhere with (0, 0); the guardian
// screens complete it in place. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class GuardianInfoModel;

class GuardianAbilityDetailDialog : public State {
public:
    static GuardianAbilityDetailDialog* create(int abilityId, int level);

    using State::init;
    virtual bool init(int abilityId, int level);
    void update(float dt) override;

    int getAbilityId() const { return abilityId_; }
    int getLevel() const { return level_; }
protected:
    GuardianAbilityDetailDialog() = default;

private:
    int abilityId_ = 0;
    int level_ = 0;
};

}  // namespace tovra
