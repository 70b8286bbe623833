// tovra::UserQuotaBuyDialog: sells one step of a player limit (a user quota such as the item box
// size) as a row of the quota purchase table describes it, paid in gems (purchase type 1) or in
// coins (type 2, through the coin price panel, which covers a coin shortfall with gems), by the
// "shop/user_quota/buy" action. The opener's callback receives (1, 0) after a successful
// purchase and (2, 0) after a refusal, a failed purchase or a cancel. A gem shortfall in gem
// mode asks the scene for the gem shop (global event 49) and leaves the dialog open.
// Main thread only.
#pragma once

#include <memory>

#include "ui/GemNoDialog.h"

namespace tovra {

class DefaultLabel;
class MasterUserQuotaPurchaseModel;
class PayingCoinsDialogPanel;
class Window;

class UserQuotaBuyDialog : public GemNoDialog {
public:
    static constexpr int EVENT_BOUGHT = 1;
    static constexpr int EVENT_NOT_BOUGHT = 2;
    enum PaymentMode : int { PAY_GEMS = 0, PAY_COINS = 1 };

    // Null when the row's purchase type is neither gems nor coins. With noCompletionMessage a
    // successful purchase shows no completion message.
    static UserQuotaBuyDialog* create(std::shared_ptr<MasterUserQuotaPurchaseModel> row, bool noCompletionMessage);

    void yes() override;
    void no() override;
    void update(float dt) override;

    PaymentMode getPaymentMode() const { return mode; }
    PayingCoinsDialogPanel* getCoinPanel() const { return coinPanel; }
    DefaultLabel* getMessage() const { return message; }

protected:
    UserQuotaBuyDialog() = default;
    using GemNoDialog::init;
    virtual bool init(std::shared_ptr<MasterUserQuotaPurchaseModel> row, bool noCompletionMessage);

private:
    void close(bool bought);

    std::shared_ptr<MasterUserQuotaPurchaseModel> row;
    bool noCompletionMessage = false;
    PaymentMode mode = PAY_GEMS;
    PayingCoinsDialogPanel* coinPanel = nullptr;  // children
    Window* gemWindow = nullptr;
    DefaultLabel* message = nullptr;
    bool busy = false;
};

}  // namespace tovra
