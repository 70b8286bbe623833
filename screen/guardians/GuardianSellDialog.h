// tovra::GuardianSellDialog: asks whether one guardian is to be released: the guardian's figure,
// the coins and the gacha points (balls) the release yields, and a red warning for a guardian of
// rarity 3 or more. It only answers: event 1 (confirmed) or 0 (refused); the list screen sends
// the release. Main thread only.
#pragma once

#include <string>

#include "ui/YesNoDialog.h"

namespace tovra {

class Avatar;
class MoneyPanel;

class GuardianSellDialog : public YesNoDialog {
public:
    static constexpr int EVENT_CONFIRMED = 1;

    // Null for an id of no owned guardian or a failed initialisation.
    static GuardianSellDialog* createSell(const std::string& guardianId);
    // "txt_whose_let_go" with "#1#" replaced by the name.
    static std::string getDialogMessage(const std::string& name);
    // Rarity 3 or more.
    static bool isRare(int rarity) { return rarity > 2; }

    void yes() override;
    void no() override;
    using YesNoDialog::init;
    virtual bool init(const std::string& guardianId);

    const std::string& getGuardianId() const { return guardianId; }
    Avatar* getFigure() const { return figure; }
    MoneyPanel* getCoinPanel() const { return coinPanel; }
    MoneyPanel* getPointPanel() const { return pointPanel; }

protected:
    GuardianSellDialog() = default;

private:
    void close(int event);

    std::string guardianId;
    Avatar* figure = nullptr;  // children
    MoneyPanel* coinPanel = nullptr;
    MoneyPanel* pointPanel = nullptr;
    bool closing = false;
};

}  // namespace tovra
