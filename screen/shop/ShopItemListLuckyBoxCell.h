// tovra::ShopItemListLuckyBoxCell: the row of a lucky box in the shop list (610 x 168): the
// lucky box icon, a banner (the placeholder, the lottery placeholder when the first button pays
// with lottery tickets, or the box's own list banner from the image cache for promotion type 2,
// which then also clears the name), the box's name, a counter of the first button's lottery
// tickets, and a "check" tab whose row button posts 106 (kind 4, gems) or 107 (kind 10,
// lottery) with the row index. Kind 4 with promotion type 1 shows the promotion text and kind
// 10 with an end time the "limited" text in a 40-high header band above the row. The banner
// request belongs to the row: a new request replaces the old one, and a picture for a banner
// path the row no longer holds is ignored. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "screen/shop/ShopItemListRowBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class MoneyPanel;
class ScreenButton;
struct ShopItemListModelStruct;

class ShopItemListLuckyBoxCell : public ShopItemListRowBase {
public:
    static constexpr int ITEM_HEIGHT = 168;
    static constexpr int HEADER_HEIGHT = 40;

    static ShopItemListLuckyBoxCell* create(const engine::Rect& rect);
    virtual bool init(const engine::Rect& rect);

    void setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index);

    // The "check" tab and a tap-only row button posting (event, value).
    void addDetailButton(int event, int value);
    void addLuckyBuyButton(int value) { addDetailButton(106, value); }
    void addLotteryLuckyBuyButton(int value) { addDetailButton(107, value); }
    void setHeader(const std::string& text);

    DefaultLabel* getNameLabel() const { return nameLabel; }
    DefaultLabel* getHeader() const { return header; }
    MoneyPanel* getCounter() const { return counter; }
    ScreenButton* getRowButton() const { return rowButton; }
    // The picture the banner shows now: a placeholder path or the cache's file.
    const std::string& getBannerImage() const { return bannerImage; }

protected:
    ShopItemListLuckyBoxCell() = default;

private:
    void showBanner(const std::string& image);
    void showPromotionBanner(const std::string& path);

    std::string bannerImage;
    engine::Sprite* banner = nullptr;  // children
    engine::Sprite* icon = nullptr;
    DefaultLabel* nameLabel = nullptr;
    DefaultLabel* header = nullptr;
    MoneyPanel* counter = nullptr;
    engine::Node* checkTab = nullptr;
    ScreenButton* rowButton = nullptr;
};

}  // namespace tovra
