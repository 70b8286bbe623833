// tovra::ShopItemListCell: the item row (610 x 150) of the shop-style lists: the item's icon,
// name (with "x<amount>" from 2 on), skill mark, rarity stars (none for special items), kind
// icon and status appeal, and by row kind a price tab and the events it posts:
//   1 gem offer (109 / 110), 2 ranking-point offer (102 / 103), 3 gacha-point offer
//   (104 / 105), 12 dungeon daily item (100 / 101), 13 dungeon normal item (109 / 110), all
//   with the row index; 14 and 15 a contents item (15 under a group header) and 16 a coin
//   barrel reward with its running days post nothing on a tap and 108 on a long press, with
//   the item id (14, 15) or the reward's id (16).
// Offer rows 1-3 carry a 36-high header band above the item area when the offer has an end
// time or a daily weekday mask. The row only displays and posts; it never sends anything.
// Rows are built anew for each placement. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "screen/shop/ShopItemListRowBase.h"
#include "platform/engine/Types.h"

class AppealPanel;
class ItemImage;
class RarityPanel;
class WeaponTypeIcon;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class MasterItemModel;
class ScreenButton;
struct ShopItemListModelStruct;

class ShopItemListCell : public ShopItemListRowBase {
public:
    static constexpr int ITEM_WIDTH = 610;
    static constexpr int ITEM_HEIGHT = 150;
    static constexpr int GUARDIAN_CELL_HEIGHT = 168;
    // The header band of an offer row above the item area.
    static constexpr int HEADER_HEIGHT = 36;
    // The band of a kind-15 row's group header above the item area.
    static constexpr int LUCKY_BOX_DETAIL_HEADER_HEIGHT = 55;
    static constexpr int EVENT_ITEM_DETAIL = 108;
    enum PaymentType : int { PAYMENT_GEM = 1, PAYMENT_RANKING_POINT = 2, PAYMENT_GACHA_POINT = 3, PAYMENT_COIN = 4 };

    // `rect`: the list's visible rectangle, outside which the row's buttons ignore touches.
    static ShopItemListCell* create(const engine::Rect& rect);
    virtual bool init(const engine::Rect& rect);

    // Fills the row; `index` is the value its buttons post for kinds that post the row index.
    void setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index);

    // The price tab and a row button posting (event, value) on a tap and (longPressEvent,
    // value) on a long press.
    void addBuyButton(int price, int value, int event, int longPressEvent, int paymentType);
    // A row button whose tap posts nothing and whose long press posts (event, value).
    void addLongPressButton(int longPressEvent, int value);
    // The "check" tab and a tap-only row button posting (event, value).
    void addDetailButton(int event, int value);
    void addNormalBuyButton(int price, int value, int paymentType) { addBuyButton(price, value, 109, 110, paymentType); }
    void addDailyBuyButton(int price, int value, int paymentType) { addBuyButton(price, value, 100, 101, paymentType); }
    void addLuckyBuyButton(int value) { addDetailButton(106, value); }
    void addLotteryLuckyBuyButton(int value) { addDetailButton(107, value); }
    void addGuardianBuyButton(int value) { addDetailButton(112, value); }
    // The 28-point header in the band above the item area.
    void setHeader(const std::string& text);
    void setLuckyBoxDetailHeader(const std::string& text);
    void addRunningDayLabel(int days);
    // A spare 28-point label, not yet placed.
    DefaultLabel* createLabel(const std::string& text);

    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    engine::Sprite* getSkillMark() const { return skillMark; }
    RarityPanel* getRarity() const { return rarity; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }
    DefaultLabel* getRunningDayLabel() const { return runningDayLabel; }
    DefaultLabel* getGroupHeader() const { return groupHeader; }
    DefaultLabel* getHeader() const { return header; }
    ScreenButton* getRowButton() const { return rowButton; }
    engine::Node* getPriceTab() const { return priceTab; }
    // The currency icon the price tab shows ("" without a tab).
    const std::string& getCurrencyIconPath() const { return currencyIconPath; }

protected:
    ShopItemListCell() = default;

private:
    void showItem(const std::shared_ptr<MasterItemModel>& item, int amount);

    std::string currencyIconPath;
    ItemImage* icon = nullptr;  // children
    DefaultLabel* nameLabel = nullptr;
    engine::Sprite* skillMark = nullptr;
    AppealPanel* appeal = nullptr;
    RarityPanel* rarity = nullptr;  // replaced on every fill
    WeaponTypeIcon* kindIcon = nullptr;
    DefaultLabel* runningDayLabel = nullptr;
    DefaultLabel* groupHeader = nullptr;
    DefaultLabel* header = nullptr;
    engine::Node* priceTab = nullptr;
    engine::Node* checkTab = nullptr;
    ScreenButton* rowButton = nullptr;
};

}  // namespace tovra
