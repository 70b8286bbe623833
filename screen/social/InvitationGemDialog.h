// tovra::InvitationGemDialog: the invitation reward dialog of gems, on a panel that plays the window animations, with a gem counter and sparkles. Main thread only.
#pragma once

#include <string>

#include "screen/social/InvitationRewardDialog.h"

namespace tovra {

class InvitationGemDialog : public InvitationRewardDialog {
public:
    static InvitationGemDialog* create(const Tier& tier);
    using State::init;
    virtual bool init(const Tier& tier);

private:
    InvitationGemDialog() = default;
};

}  // namespace tovra
