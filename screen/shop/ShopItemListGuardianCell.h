// tovra::ShopItemListGuardianCell: the row of a guardian offer in the shop list (610 x 150):
// the guardian built from the offer's master character (figure at 0.4 without shadow, rarity
// stars, name, attack and defense, a full stamina row, the ability mark), a row button posting
// 114 on a tap and 113 on a long press, and a price tab (tap only, 114) in gems (kind 7),
// gacha points (kind 8) or ranking points (kind 9), all with the row index. An offer with an
// end time sold every weekday shows the "limited" text in a 36-high header band above the row.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class RarityPanel;
class StaminaPanel;

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class DefaultLabel;
class ScreenButton;
struct ShopItemListModelStruct;

class ShopItemListGuardianCell : public ViewBase {
public:
    static constexpr int ITEM_HEIGHT = 150;
    static constexpr int HEADER_HEIGHT = 36;
    static constexpr int GUARDIAN_CELL_HEIGHT = 168;

    static ShopItemListGuardianCell* create(const engine::Rect& rect);
    using ViewBase::init;
    virtual bool init(const engine::Rect& rect);
    virtual const engine::Rect& getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }

    void setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index);

    // The price tab with its own tap-only button posting (event, value).
    void addBuyButton(int price, int value, int event, int longPressEvent, int paymentType);
    void addNormalBuyButton(int price, int value, int paymentType) { addBuyButton(price, value, 114, 0, paymentType); }
    void setHeader(const std::string& text);

    Avatar* getFigure() const { return figure; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    DefaultLabel* getAttackLabel() const { return attackLabel; }
    DefaultLabel* getDefenseLabel() const { return defenseLabel; }
    DefaultLabel* getHeader() const { return header; }
    RarityPanel* getRarity() const { return rarity; }
    StaminaPanel* getStamina() const { return stamina; }
    engine::Sprite* getAbilityMark() const { return abilityMark; }
    ScreenButton* getRowButton() const { return rowButton; }
    ScreenButton* getPriceButton() const { return priceButton; }
    const std::string& getCurrencyIconPath() const { return currencyIconPath; }

protected:
    ShopItemListGuardianCell() = default;

private:
    engine::Rect clippingArea;
    std::string currencyIconPath;
    Avatar* figure = nullptr;  // children
    DefaultLabel* nameLabel = nullptr;
    DefaultLabel* attackLabel = nullptr;
    DefaultLabel* defenseLabel = nullptr;
    DefaultLabel* header = nullptr;
    RarityPanel* rarity = nullptr;
    StaminaPanel* stamina = nullptr;
    engine::Sprite* abilityMark = nullptr;
    engine::Node* priceTab = nullptr;
    ScreenButton* rowButton = nullptr;
    ScreenButton* priceButton = nullptr;
};

}  // namespace tovra
