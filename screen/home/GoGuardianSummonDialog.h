// tovra::GoGuardianSummonDialog: asks whether to go to the shop and summon a guardian when the
// tower being entered asks for guardian allies the deck does not have. Yes closes with (100, 0),
// no with no event. Main thread only.
#pragma once

#include "ui/YesNoDialog.h"

namespace tovra {

class GoGuardianSummonDialog : public YesNoDialog {
public:
    static constexpr int EVENT_GO_SHOP = 100;

    static GoGuardianSummonDialog* create();
    using YesNoDialog::init;
    bool init() override;
    void yes() override;
    void no() override;

protected:
    GoGuardianSummonDialog() = default;

private:
    void close(bool goShop);
};

}  // namespace tovra
