// tovra::ShopItemListRowBase: what the shop item rows keep alike: the item id (the master item
// id of item rows, the box id of guardian box rows, 0 for lucky box rows), a lucky box index,
// a shop item type and a promotion type (plain accessors the rows never set themselves), the
// clipping area handed to their buttons, the active flag (a faded row when off), and the one
// banner request of a box row, whose picture is taken only while the row still holds the path
// it asked for. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AsyncSpriteHandler;

namespace tovra {

class ShopItemListRowBase : public ViewBase {
public:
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

    // Keeps the flag and fades the row to opacity 255 (active) or 64 at once.
    void setActive(bool active);
    bool isActive() const { return active; }

    AsyncSpriteHandler* getImageRequest() const { return imageRequest; }
    // The list banner path last requested ("" when none).
    const std::string& getBannerPath() const { return bannerPath; }

protected:
    ShopItemListRowBase() = default;
    // The row's size, its clipping area and its (idle) banner request handler.
    bool initRow(const engine::Rect& rect, float width, float height);
    // Asks the image cache (kept, never expiring) for a list banner, replacing the row's
    // earlier request; `show` receives the file once it arrives for the path still held.
    void requestBanner(const std::string& path, std::function<void(const std::string&)> show);
    // Forgets the banner path, so a picture for it that arrives late is ignored.
    void forgetBanner() { bannerPath.clear(); }

    int itemId = 0;

private:
    int luckyBoxIndex = 0;
    int shopItemType = 0;
    int promotionType = 0;
    engine::Rect clippingArea;
    bool active = true;
    std::string bannerPath;
    AsyncSpriteHandler* imageRequest = nullptr;  // child
};

}  // namespace tovra
