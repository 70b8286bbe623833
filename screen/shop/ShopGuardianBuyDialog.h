// tovra::ShopGuardianBuyDialog: the confirmation dialog for buying one guardian offer of the shop:
// the guardian as a figure with its detail button, a question naming it, the price and yes/no.
// Row kind 7 pays gems (a shortfall posts global event 49 and keeps the dialog open), kind 9
// ranking points and kind 8 gacha points (yes is enabled when the balance covers the price). A
// purchase that succeeds replaces the dialog by the guardian-obtained presentation (which, for
// point offers, takes over the opener's closing callback); a refusal or a cancel pops the
// dialog. The guardian reaches the player's data through the server's answer; the dialog adds
// nothing locally. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/GemNoDialog.h"

class Dialog;

namespace tovra {

class Avatar;
class PlayerModel;
class ShopItemGuardianModel;

class ShopGuardianBuyDialog : public GemNoDialog {
public:
    enum Payment : int { PAYMENT_GEMS = 1, PAYMENT_GACHA_POINTS = 2, PAYMENT_RANKING_POINTS = 3 };
    static constexpr int EVENT_BUY = 1234;
    static constexpr int EVENT_CANCEL = 1235;
    static constexpr int EVENT_DETAIL = 1;
    static constexpr int GEM_SHOP_EVENT = 49;
    static constexpr int TAG_DIALOG = 2;
    static constexpr int TAG_FIGURE = 4;

    // Null for an empty offer, a row kind other than 7, 8 and 9, or an unknown guardian.
    static ShopGuardianBuyDialog* create(std::shared_ptr<ShopItemGuardianModel> offer, int rowKind);

    void yes() override;
    void no() override;
    using GemNoDialog::init;
    virtual bool init(std::shared_ptr<ShopItemGuardianModel> offer, int rowKind);
    void update(float dt) override;

    // The guardian of a master character at its default level, its status worked out; null for
    // an unknown character.
    static std::shared_ptr<PlayerModel> guardianFromMaster(int characterId);
    // Pushes the sheet of that guardian (no callback); false when it cannot be built.
    static bool pushGuardianSheet(int characterId);

    Payment getPayment() const { return payment_; }
    int getCharacterId() const { return characterId_; }
    int getPrice() const { return price_; }
    const std::string& getText() const { return text_; }
    Dialog* getDialog() const { return dialog_; }

protected:
    ShopGuardianBuyDialog() = default;

private:
    void closeThen(bool bought);

    std::shared_ptr<ShopItemGuardianModel> offer_;
    Payment payment_ = PAYMENT_GEMS;
    int characterId_ = 0;
    int price_ = 0;
    bool busy_ = false;
    std::string text_;
    Dialog* dialog_ = nullptr;  // children
    Avatar* figure_ = nullptr;
    engine::Node* detail_ = nullptr;
};

}  // namespace tovra
