// tovra::InvitationItemDialog: the invitation reward dialog of an item, whose picture grows in under a shine; the opener may add a suffix to the
// item text. Main thread only.
#pragma once

#include <string>

#include "screen/social/InvitationRewardDialog.h"

namespace tovra {

class InvitationItemDialog : public InvitationRewardDialog {
public:
    static InvitationItemDialog* create(const Tier& tier, const std::string& suffix);
    using State::init;
    virtual bool init(const Tier& tier, const std::string& suffix);

private:
    InvitationItemDialog() = default;
};

}  // namespace tovra
