/*
 * Draws one drawn item as a stack of child nodes: icon, rarity, label, sparkles and a tap area
 * over them. setModel rebuilds the whole stack, and the tap area posts an event with the index it
 * was given.
 */
#include "screen/guardians/LuckyBoxResultCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/LuckyBoxResultStruct.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/ItemImage.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "view/TwinkleEffect.h"

namespace tovra {

LuckyBoxResultCell* LuckyBoxResultCell::create() { return engine::twoPhaseCreate(new LuckyBoxResultCell()); }

bool LuckyBoxResultCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(612, HEIGHT));
    return true;
}

// Can be called again on the same cell. The old children are removed and the pointers to them
// cleared together, so the getters don't return nodes of the earlier record. A null record or
// master item leaves the cell empty.
void LuckyBoxResultCell::setModel(const std::shared_ptr<LuckyBoxResultStruct>& record, int index,
                                  const engine::Rect& rect) {
    model = record;
    removeAllChildren();
    icon = nullptr;
    rarity = nullptr;
    newLabel = nullptr;
    sparkles = nullptr;
    tapArea = nullptr;
    if (record == nullptr || record->masterItem == nullptr) return;
    const MasterItemModel& item = *record->masterItem;

    icon = ItemImage::create(item.getId());
    if (icon != nullptr) {
        icon->setScale(4.f);
        icon->setPosition(76.f, 79.f);
        addChild(icon);
    }
    rarity = RarityPanel::create(item.getRarity(), RarityPanel::CENTER);
    if (rarity != nullptr) {
        rarity->setScale(0.7f);
        rarity->setPosition(76.f, 15.f);
        // For special items the panel is hidden, not left out, so getRarity still returns it.
        rarity->setVisible(!MasterItemModel::isSpecialItem(item.getId()));
        addChild(rarity);
    }
    newLabel = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    newLabel->setScale(0.5f);
    newLabel->setPosition(45.f, 122.f);
    newLabel->setVisible(record->isNew);
    addChild(newLabel, 5);
    // The icon is needed as well as the rarity, because the sparkle area is measured from it.
    if (item.getRarity() >= 4 && icon != nullptr) {
        sparkles = TwinkleEffect::create();
        if (sparkles != nullptr) {
            const engine::Size size = icon->getContentSize();
            // The content size doesn't include the icon's scale, hence the factor 4 again; 0.85
            // keeps the sparkles within the icon's edges. An icon 32 wide gives 32 * 4 * 0.85 =
            // 108.8, cut to 108.
            sparkles->reset(static_cast<int>(size.width * 4.f * 0.85f), static_cast<int>(size.height * 4.f * 0.85f), 2,
                            0.7f, 0.6f);
            sparkles->setPosition(76.f, 76.f);
            addChild(sparkles, 10);
            sparkles->play();
        }
    }
    tapArea = ShopRowParts::rowButton(ScreenButton::TOUCH_MODE_TAP, engine::Size(WIDTH, HEIGHT), EVENT_ITEM, index, 0, 0);
    if (tapArea != nullptr) {
        // Limits touches to the visible part of the list, so a cell scrolled out of view doesn't
        // react.
        tapArea->setClippingArea(rect);
        addChild(tapArea, 20);
    }
}

}  // namespace tovra
