// tovra::DungeonShopOpenDialog: the shop keeper's welcome question, whether to look at the
// goods, in the lower position without a backdrop. Yes closes with (0, 0), no with (1, 0).
// Main thread only.
#pragma once

#include <string>

#include "ui/ConfirmDialog.h"

namespace tovra {

class DungeonShopOpenDialog : public ConfirmDialog {
public:
    static constexpr int ANSWER_YES = 0;
    static constexpr int ANSWER_NO = 1;

    static DungeonShopOpenDialog* create(const std::string& welcomeText);

    using ConfirmDialog::init;
    virtual bool init(const std::string& welcomeText);
    std::string getName() const override { return "tovra::DungeonShopOpenDialog"; }

protected:
    DungeonShopOpenDialog() : ConfirmDialog(ANSWER_YES, ANSWER_NO) {}
};

}  // namespace tovra
