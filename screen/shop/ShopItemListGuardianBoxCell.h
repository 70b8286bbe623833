// tovra::ShopItemListGuardianBoxCell: the row of a guardian box in the shop list (610 x 168,
// no header): a placeholder banner replaced by the box's list banner from the image cache, the
// summon icon, the box's name (edged, 32 pt; the master box's name when the offer has none)
// and a "check" tab whose row button posts 112 with the row index. The row's item id is the
// box id. Kind 11 (paid with lottery tickets) adds a counter of the first button's lottery
// tickets. The banner request belongs to the row: a new request replaces the old one, and a
// picture for a banner path the row no longer holds is ignored. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "screen/shop/ShopItemListRowBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class EdgeLabel;
class MoneyPanel;
class ScreenButton;
struct ShopItemListModelStruct;

class ShopItemListGuardianBoxCell : public ShopItemListRowBase {
public:
    static constexpr int ITEM_HEIGHT = 168;
    static constexpr int ITEM_HEIGHT_NORMAL = 150;

    static ShopItemListGuardianBoxCell* create(const engine::Rect& rect);
    virtual bool init(const engine::Rect& rect);

    void setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index);

    // The "check" tab and a tap-only row button posting (event, value).
    void addDetailButton(int event, int value);
    void addGuardianBuyButton(int value) { addDetailButton(112, value); }

    EdgeLabel* getNameLabel() const { return nameLabel; }
    const std::string& getName() const { return name; }
    MoneyPanel* getCounter() const { return counter; }
    ScreenButton* getRowButton() const { return rowButton; }
    const std::string& getBannerImage() const { return bannerImage; }

protected:
    ShopItemListGuardianBoxCell() = default;

private:
    std::string name;
    std::string bannerImage;
    engine::Sprite* banner = nullptr;  // children
    engine::Sprite* icon = nullptr;
    EdgeLabel* nameLabel = nullptr;
    MoneyPanel* counter = nullptr;
    engine::Node* checkTab = nullptr;
    ScreenButton* rowButton = nullptr;
};

}  // namespace tovra
