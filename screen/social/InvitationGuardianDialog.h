// tovra::InvitationGuardianDialog: the invitation reward dialog of a guardian, drawn as a figure with the "special" label over it. Main thread only.
#pragma once

#include <string>

#include "screen/social/InvitationRewardDialog.h"

namespace tovra {

class InvitationGuardianDialog : public InvitationRewardDialog {
public:
    static InvitationGuardianDialog* create(const Tier& tier);
    using State::init;
    virtual bool init(const Tier& tier);

private:
    InvitationGuardianDialog() = default;
};

}  // namespace tovra
