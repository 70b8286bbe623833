// tovra::ShopItemBuyDialog: the confirmation dialog for buying one item offer: the item big with
// its detail button, its name and amount, its appeal panel, the price (or, for point offers, the
// balance before and after) and yes/no. Mode 1 sells a gem offer, modes 2 and 4 trade ranking or
// gacha points, mode 3 is a dungeon shop offer paid with the run's coins. A server purchase that
// succeeds replaces the dialog by the item-obtained notice (which, for point offers, takes over
// the opener's closing callback); a refusal or a cancel pops the dialog. Too few gems in mode 1
// post global event 49 and keep the dialog open. The dungeon offer is bought locally when its
// notice closes. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/ShopItemType.h"
#include "ui/GemNoDialog.h"

namespace engine {
class LayerColor;
}

class Dialog;
class ItemImage;
class TemplateModel;

namespace tovra {

class MasterDungeonShopItemModel;
class MasterItemModel;
class ShopItemNormalModel;
class ShopItemPointModel;

class ShopItemBuyDialog : public GemNoDialog {
public:
    enum Mode : int { MODE_GEMS = 1, MODE_RANKING_POINTS = 2, MODE_DUNGEON = 3, MODE_GACHA_POINTS = 4 };
    static constexpr int EVENT_BUY = 1234;
    static constexpr int EVENT_CANCEL = 1235;
    static constexpr int EVENT_DETAIL = 1;
    static constexpr int GEM_SHOP_EVENT = 49;
    static constexpr int ITEMS_CHANGED_EVENT = 10;
    static constexpr int TAG_DIALOG = 2;
    static constexpr int TAG_ICON = 3;

    static ShopItemBuyDialog* create(std::shared_ptr<ShopItemNormalModel> offer);
    // The offer's type picks the mode: ranking points (2) or gacha points (4); other types give null.
    static ShopItemBuyDialog* create(std::shared_ptr<ShopItemPointModel> offer);

    void yes() override;
    void no() override;
    using GemNoDialog::init;
    virtual bool init(std::shared_ptr<ShopItemNormalModel> offer);
    virtual bool init(std::shared_ptr<ShopItemPointModel> offer);

    // What the buy dialogs send on yes: for an offer paid with gems (SHOP_ITEM_TYPE_NORMAL) that
    // the player cannot afford, global event 49 and nothing sent (false); else the buy action by
    // payment, whose status goes to `done` (true).
    static bool sendPurchase(ShopItemType payment, int offerId, int price, std::function<void(int)> done);
    // The buy dialogs' background: a fully transparent colour layer over the whole device
    // screen, margins included, below everything else of the dialog (z -1).
    static engine::LayerColor* addBackgroundLayer(State* dialog);
    // "#1#" of the template becomes the item's name, or "<name>x<amount>" from two on.
    static void setItemName(const MasterItemModel& item, TemplateModel& text, int amount);
    // The skill mark in the dialog window: skilled, or unskilled (which wins).
    static void initSkillMark(const MasterItemModel& item, Dialog* dialog);

    // Mode 3: a dungeon shop offer; yes is enabled when the run's coins cover the price. The
    // purchase is local and happens when the item-obtained notice closes.
    static ShopItemBuyDialog* create(std::shared_ptr<MasterDungeonShopItemModel> offer);
    virtual bool init(std::shared_ptr<MasterDungeonShopItemModel> offer);
    // The local purchase: the price off the run's coins (floored at 0), one carried item of the
    // offer's id and level, the merchant record to the tracker, global event 10.
    static void buyDungeonItem(const MasterDungeonShopItemModel& offer);
    std::shared_ptr<MasterDungeonShopItemModel> getDungeonOffer() const { return dungeonOffer_; }

    void update(float dt) override;

    Mode getMode() const { return mode_; }
    std::shared_ptr<ShopItemNormalModel> getOffer() const { return offer_; }
    std::shared_ptr<ShopItemPointModel> getPointOffer() const { return pointOffer_; }
    bool isNewItem() const { return newItem_; }
    Dialog* getDialog() const { return dialog_; }
    const std::string& getText() const { return text_; }
    // Modes 2 and 4: the balance after the purchase as shown (negative in red).
    int getBalanceAfter() const { return balanceAfter_; }

protected:
    ShopItemBuyDialog() = default;

private:
    bool build(int itemId, int level, int amount, int balance, int price);
    void closeThen(bool bought);
    void leaveIfOnTop();
    void showNotice();

    Mode mode_ = MODE_GEMS;
    std::shared_ptr<ShopItemNormalModel> offer_;
    std::shared_ptr<ShopItemPointModel> pointOffer_;
    std::shared_ptr<MasterDungeonShopItemModel> dungeonOffer_;
    int itemId_ = 0;
    int price_ = 0;
    int balanceAfter_ = 0;
    bool newItem_ = false;
    bool busy_ = false;
    // Animated out and waiting to be on top to leave (the notice after a purchase, else a pop).
    enum class Leaving { No, Bought, Cancelled };
    Leaving leaving_ = Leaving::No;
    std::string text_;
    Dialog* dialog_ = nullptr;  // children
    ItemImage* icon_ = nullptr;
    engine::Node* detail_ = nullptr;
};

}  // namespace tovra
