/*
 * Holds the setup, fading and banner loading that shop rows share; initRow must succeed before
 * requestBanner, which uses the handler it creates.
 */
#include "screen/shop/ShopItemListRowBase.h"

#include "platform/engine/RefCounted.h"
#include "ui/AsyncSpriteHandler.h"

namespace tovra {

namespace {
constexpr int kCacheKept = 1;
}

bool ShopItemListRowBase::initRow(const engine::Rect& rect, float width, float height) {
    if (!ViewBase::init()) return false;
    clippingArea = rect;
    setContentSize(engine::Size(width, height));
    imageRequest = AsyncSpriteHandler::create();
    if (imageRequest == nullptr) return false;
    addChild(imageRequest);
    return true;
}

void ShopItemListRowBase::setActive(bool value) {
    active = value;
    // Cascading lets the children fade with the row; without it only the row's own opacity would
    // change.
    setCascadeOpacityEnabled(true);
    setOpacity(value ? 255 : 64);
}

void ShopItemListRowBase::requestBanner(const std::string& path, std::function<void(const std::string&)> show) {
    // Stored before the call, so an answer given during it already matches.
    bannerPath = path;
    engine::Weak<ShopItemListRowBase> self(this);
    imageRequest->getAsync(path, kCacheKept, [self, path, show = std::move(show)](const std::string& file) {
        ShopItemListRowBase* row = self.get();
        // If A is requested and then B, a late answer for A finds B in bannerPath and is dropped.
        // The weak reference covers a row that is gone by then.
        if (row == nullptr || file.empty() || path != row->bannerPath) return;
        show(file);
    });
}

}  // namespace tovra
