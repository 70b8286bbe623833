// tovra::ShopItemListCell: the item row (612 x 150) of the shop-style lists: the item's icon,
// name (with "x<amount>" from 2 on), skill mark, rarity stars (none for special items), kind
// icon and status appeal. This form fills the rows without a price, which lists other than the
// shop itself build: kinds 14 and 15 (a master item; 15 under a group header) and 16 (a coin
// barrel reward with its running days). Each posts nothing on a tap and 108 on a long press,
// with the item id (14, 15) or the reward's id (16). The priced kinds of the shop come with
// the shop list. Rows are built anew for each placement. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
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
class ScreenButton;
struct ShopItemListModelStruct;

class ShopItemListCell : public ViewBase {
public:
    static constexpr int ITEM_WIDTH = 612;
    static constexpr int ITEM_HEIGHT = 150;
    static constexpr int GUARDIAN_CELL_HEIGHT = 168;
    // The band of a kind-15 row's group header above the item area.
    static constexpr int HEADER_HEIGHT = 55;
    static constexpr int EVENT_ITEM_DETAIL = 108;
    enum PaymentType : int { PAYMENT_GEM = 1, PAYMENT_RANKING_POINT = 2, PAYMENT_GACHA_POINT = 3, PAYMENT_COIN = 4 };

    // `rect`: the list's visible rectangle, outside which the row's buttons ignore touches.
    static ShopItemListCell* create(const engine::Rect& rect);
    using ViewBase::init;
    virtual bool init(const engine::Rect& rect);
    virtual int getItemId() const { return itemId; }
    virtual void setItemId(int value) { itemId = value; }
    virtual int getLuckyBoxIndex() const { return luckyBoxIndex; }
    virtual void setLuckyBoxIndex(int value) { luckyBoxIndex = value; }
    virtual int getShopItemType() const { return shopItemType; }
    virtual void setShopItemType(int value) { shopItemType = value; }
    virtual int getPromotionType() const { return promotionType; }
    virtual void setPromotionType(int value) { promotionType = value; }
    virtual const engine::Rect& getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }

    // Fills the row; `index` is the value its buttons post for kinds that post the row index.
    void setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index);

    // A row button whose tap posts nothing and whose long press posts (event, value).
    void addLongPressButton(int longPressEvent, int value);
    void setLuckyBoxDetailHeader(const std::string& text);
    void addRunningDayLabel(int days);
    void setActive(bool active);
    bool isActive() const { return active; }

    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    engine::Sprite* getSkillMark() const { return skillMark; }
    RarityPanel* getRarity() const { return rarity; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }
    DefaultLabel* getRunningDayLabel() const { return runningDayLabel; }
    DefaultLabel* getGroupHeader() const { return groupHeader; }
    ScreenButton* getRowButton() const { return rowButton; }

protected:
    ShopItemListCell() = default;

private:
    void showItem(int masterItemId, int amount);

    int itemId = 0;
    int luckyBoxIndex = 0;
    int shopItemType = 0;
    int promotionType = 0;
    engine::Rect clippingArea;
    bool active = true;
    ItemImage* icon = nullptr;  // children
    DefaultLabel* nameLabel = nullptr;
    engine::Sprite* skillMark = nullptr;
    AppealPanel* appeal = nullptr;
    RarityPanel* rarity = nullptr;  // replaced on every fill
    WeaponTypeIcon* kindIcon = nullptr;
    DefaultLabel* runningDayLabel = nullptr;
    DefaultLabel* groupHeader = nullptr;
    ScreenButton* rowButton = nullptr;
};

}  // namespace tovra
