// tovra::DungeonShopOpenDialog: the shop keeper's welcome question, whether to look at the
// goods. Yes closes with (0, 0), no with (1, 0). Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class DungeonShopOpenDialog : public YesNoDialog {
public:
    static constexpr int ANSWER_YES = 0;
    static constexpr int ANSWER_NO = 1;

    static DungeonShopOpenDialog* create(const std::string& welcomeText);

    using YesNoDialog::init;
    virtual bool init(const std::string& welcomeText);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::DungeonShopOpenDialog"; }

protected:
    DungeonShopOpenDialog() = default;

private:
    void close(int answer);
    bool closing = false;
};

}  // namespace tovra
