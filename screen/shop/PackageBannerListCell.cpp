/*
 * Builds one banner row in two stages: init makes the fixed parts (the picture sprite, still
 * hidden, and the separator line), then setModel fills in what depends on the banner and may run
 * again later. Each run of setModel takes the clip from the old buttons before it removes them,
 * builds new ones by the banner's type and starts a new picture request. The picture comes back
 * through a callback, which shows the sprite only if the row still exists and its banner still has
 * the name that was asked for.
 */
#include "screen/shop/PackageBannerListCell.h"

#include <ctime>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "model/PackageBannerModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/Button.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/ScreenButton.h"
#include "ui/ScrollViewClip.h"
#include "ui/WindowFactory.h"

namespace tovra {

PackageBannerListCell* PackageBannerListCell::create(int index, const std::shared_ptr<PackageBannerModel>& banner) {
    return engine::twoPhaseCreate(new PackageBannerListCell(),
                                  [&](PackageBannerListCell* c) { return c->init(index, banner); });
}

// The order matters: setModel looks up children of bannerSprite, so the sprite has to exist before
// it is called.
bool PackageBannerListCell::init(int rowIndex, const std::shared_ptr<PackageBannerModel>& model) {
    if (!ViewBase::init()) return false;
    index = rowIndex;
    banner = model;
    setContentSize(engine::Size(CellWidth, CellHeight));
    bannerSprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/banner_dummy_lucky_m.png"));
    bannerSprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    bannerSprite->setPosition(3.f, 0.f);
    // Hidden until the picture callback has set the real texture, so the dummy image is never
    // shown as if it were the banner.
    bannerSprite->setVisible(false);
    addChild(bannerSprite);
    if (engine::Sprite* separator = WindowFactory::createLine(CellHeight)) addChild(separator);
    setModel();
    return true;
}

void PackageBannerListCell::setModel() {
    // The list hands its clip to the buttons once the cell is built; the rebuilt buttons keep
    // it, so that a row scrolled under the window's header still takes no tap there.
    for (engine::Node* old : {getChildByTag(TAG_BUY_BUTTON), bannerSprite->getChildByTag(TAG_TAP_BUTTON)}) {
        if (auto* button = dynamic_cast<Button*>(old)) clip = button->getClippingArea();
    }
    // These removals have to come after the loop above, which reads the clip from the old buttons.
    // The tap button is a child of bannerSprite, not of the row, so it needs its own removal
    // below.
    for (int tag : {TAG_PRICE_BOX, TAG_BUY_BUTTON}) {
        if (engine::Node* old = getChildByTag(tag)) old->removeFromParent(true);
    }
    if (engine::Node* old = bannerSprite->getChildByTag(TAG_TAP_BUTTON)) old->removeFromParent(true);
    // With a null banner the row ends up without price box or buttons, and no picture is
    // requested.
    if (banner == nullptr) return;

    // Types other than 1 and 2 get neither a price nor a buy button, just the picture and its tap
    // button.
    if (banner->getType() == 1) {
        if (engine::Node* box = ShopRowParts::priceBox(banner->formattedPrice())) {
            box->setPosition(520.f, 84.f);
            addChild(box, 1, TAG_PRICE_BOX);
        }
    } else if (banner->getType() == 2) {
        if (banner->getEndTime() != 0) {
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_limited"));
            text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(banner->getEndTime())));
            setHeader(text->toString());
        }
        // Raising the sprite frees the lower 82 units for the 60 high buy button. A picture of
        // CellHeight then ends at 82 + 168 = 250, and the header at y 267 sits in the 40 high band
        // above it. The tap button moves up too, being the sprite's child.
        bannerSprite->setPosition(3.f, BUY_BUTTON_BAND);
        if (MessageButton* buy = MessageButton::create(MasterGameTextModel::get("txt_package_shop_buy") + banner->formattedPrice(),
                                                       EVENT_BUY, 0, engine::Size(300, 60), true)) {
            buy->setFontSize(28);
            buy->setPosition(306.f, 45.f);
            buy->setSwallow(false);
            if (clip) ScrollViewClip::clipButtons(buy, *clip);
            addChild(buy, 1, TAG_BUY_BUTTON);
        }
    }
    if (ScreenButton* tap = ShopRowParts::rowButton(ScreenButton::TOUCH_MODE_TAP, engine::Size(CellWidth, CellHeight),
                                                    EVENT_BANNER, index, 0, 0)) {
        if (clip) ScrollViewClip::clipButtons(tap, *clip);
        bannerSprite->addChild(tap, 1, TAG_TAP_BUTTON);
    }

    // One request per row: the previous one is removed before its successor is made, so repeated
    // calls of setModel do not pile up request nodes.
    if (imageRequest != nullptr) imageRequest->removeFromParent(true);
    imageRequest = AsyncSpriteHandler::create();
    addChild(imageRequest);
    requestedBanner = banner->getBanner();
    engine::Weak<PackageBannerListCell> self(this);
    imageRequest->getAsync(requestedBanner, BANNER_CACHE_TYPE, [self, name = requestedBanner](const std::string& path) {
        PackageBannerListCell* cell = self.get();
        // The name is compared with the banner the row holds now. If "a" was requested and the
        // banner's name has become "b" by the time "a" arrives, the picture is dropped.
        if (cell == nullptr || cell->banner == nullptr || cell->banner->getBanner() != name) return;
        cell->bannerSprite->setTexture(path);
        cell->bannerSprite->setVisible(true);
    });
}

// The label is made on the first call and reused afterwards, so a rebuild changes its text and
// does not stack a second header. It is added at order 2, above the buttons at 1.
void PackageBannerListCell::setHeader(const std::string& text) {
    if (header == nullptr) {
        header = DefaultLabel::create("", 28.f);
        header->setColor(ColorCode::COIN);
        header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->setPosition(306.f, 267.f);
        addChild(header, 2);
    }
    header->setString(text);
}

}  // namespace tovra
