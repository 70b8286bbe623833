// tovra::PackageBannerListCell: one pack banner row (612 x 168; 250 or 290 in the pack screen):
// the banner picture from the image cache, and by the banner's type a price box (1) or a buy
// button posting 702 with an end-date header (2). A tap anywhere on the banner posts 701 with
// the row index. A picture that arrives for a banner other than the one last asked for is
// dropped; the request goes with the row. The clip that the list gives the buttons stays with
// them when setModel rebuilds them. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AsyncSpriteHandler;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class PackageBannerModel;

class PackageBannerListCell : public ViewBase {
public:
    static constexpr int CellWidth = 612;
    static constexpr int CellHeight = 168;
    // The band a buy-button banner is raised by, and the end-date header above it.
    static constexpr int BUY_BUTTON_BAND = 82;
    static constexpr int HEADER_BAND = 40;
    static constexpr int EVENT_BANNER = 701;
    static constexpr int EVENT_BUY = 702;
    // Kept without expiry in the image cache.
    static constexpr int BANNER_CACHE_TYPE = 1;
    enum Tag : int { TAG_PRICE_BOX = 2, TAG_TAP_BUTTON = 3, TAG_BUY_BUTTON = 4 };

    static PackageBannerListCell* create(int index, const std::shared_ptr<PackageBannerModel>& banner);
    using ViewBase::init;
    virtual bool init(int index, const std::shared_ptr<PackageBannerModel>& banner);

    void setModel();
    void setHeader(const std::string& text);

    int getIndex() const { return index; }
    engine::Sprite* getBannerSprite() const { return bannerSprite; }
    DefaultLabel* getHeader() const { return header; }
    AsyncSpriteHandler* getImageRequest() const { return imageRequest; }
    const std::string& getRequestedBanner() const { return requestedBanner; }

protected:
    PackageBannerListCell() = default;

private:
    int index = 0;
    std::shared_ptr<PackageBannerModel> banner;
    engine::Sprite* bannerSprite = nullptr;       // child
    AsyncSpriteHandler* imageRequest = nullptr;   // child
    DefaultLabel* header = nullptr;               // child, once set
    std::string requestedBanner;
    // The clip the list gave the buttons, carried over when setModel rebuilds them.
    std::optional<engine::Rect> clip;
};

}  // namespace tovra
