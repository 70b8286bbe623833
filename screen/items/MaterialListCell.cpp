/*
 * Draws one row of the material list: icon, name, status values, count and a sell button, with a
 * long press anywhere on the row for details. init creates the fixed parts empty, and setModel
 * fills them for a material, so one cell can be given another material later. Both buttons send
 * their event with the item's id and are limited to the clip rectangle passed at creation.
 */
#include "screen/items/MaterialListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserMaterialModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/MaterialListTable.h"
#include "ui/AppealPanel.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

MaterialListCell* MaterialListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new MaterialListCell(), [&](MaterialListCell* cell) { return cell->init(clip); });
}

bool MaterialListCell::init(const engine::Rect& clipRect) {
    if (!ViewBase::init()) {
        return false;
    }
    // Kept because setModel makes a new long-press button each time and has to give it the same
    // clipping area.
    clip = clipRect;
    const float width = float(MaterialListTable::CELL_WIDTH);
    setContentSize(engine::Size(width, HEIGHT));
    for (int y : {0, 150}) {
        if (engine::Sprite* line = WindowFactory::createLine(y)) addChild(line);
    }
    // Id 0 and the empty texts are placeholders until setModel supplies a material.
    icon = ItemImage::create(0);
    nameLabel = DefaultLabel::create("", 32.f);
    countLabel = DefaultLabel::create("", 28.f);
    appeal = AppealPanel::create(24, 500, false);
    sellButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_sell.png"), EVENT_SELL, 0);
    if (icon == nullptr || nameLabel == nullptr || countLabel == nullptr || appeal == nullptr || sellButton == nullptr) {
        return false;
    }
    sellButton->setName("material.sell");  // found by the host's tour
    icon->setScale(4.f);
    icon->setPosition(engine::Vec2(64.f, 80.f));
    addChild(icon);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(engine::Vec2(130.f, 120.f));
    nameLabel->setColor(ColorCode::WHITE);
    addChild(nameLabel);
    countLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    countLabel->setPosition(engine::Vec2(width - 15.f, 120.f));
    countLabel->setColor(ColorCode::WHITE);
    addChild(countLabel);
    appeal->setPosition(engine::Vec2(130.f, 105.f));
    addChild(appeal);
    sellButton->setClippingArea(clip);
    if (DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_sell"), 24.f)) {
        caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        caption->setColor(ColorCode::ITEM_OPTION_BUTTON);
        sellButton->addChild(caption, 10);
    }
    sellButton->setPosition(engine::Vec2(540.f, 32.f));
    addChild(sellButton);
    return true;
}

// A null material leaves the cell showing what it had before.
void MaterialListCell::setModel(std::shared_ptr<UserMaterialModel> material) {
    if (material == nullptr) {
        return;
    }
    const int itemId = material->getItemId();
    const std::shared_ptr<MasterItemModel> master = MasterItemModel::create(itemId);
    icon->changeImage(master->getId());
    nameLabel->setString(master->getName());
    appeal->setModel(master);
    countLabel->setString(std::to_string(material->getQuantity()) + COUNT_SUFFIX);
    // The id and the visibility are set on each call, so a reused cell does not keep those of its
    // previous material: a quantity of 0 hides the button and 1 brings it back.
    sellButton->setParam(itemId);
    sellButton->setVisible(material->getQuantity() >= 1);

    const float width = float(MaterialListTable::CELL_WIDTH);
    // The item id is given to this button at creation, so a new material gets a new button. The
    // old one is removed first, or both would answer a press, one of them with the former id.
    if (longPress != nullptr) {
        longPress->removeFromParent();
    }
    longPress = ScreenButton::create(ScreenButton::TOUCH_MODE_LONG_PRESS, engine::Rect(0.f, 0.f, width, HEIGHT),
                                     EVENT_DETAIL, itemId);
    if (longPress != nullptr) {
        longPress->setClippingArea(clip);
        longPress->setIsColliderFromParentPos(true);
        longPress->setPosition(engine::Vec2(width / 2.f, HEIGHT / 2.f));
        longPress->setColliderSize(engine::Size(width, HEIGHT));
        // The collider covers the whole cell, so it must not swallow touches; others, such as the
        // sell button's, still have to get through.
        longPress->setSwallow(false);
        addChild(longPress);
    }
    if (kindIcon != nullptr) {
        kindIcon->removeFromParent();
    }
    // create may return null; the member is then null as well, and the next call has nothing to
    // remove.
    kindIcon = WeaponTypeIcon::create(master->getId());
    if (kindIcon != nullptr) {
        kindIcon->setPosition(engine::Vec2(144.f, 122.f));
        addChild(kindIcon);
    }
    // Moves the name from its initial x of 130 to 160 to clear the kind icon at 144. This happens
    // without an icon too, so names line up across rows.
    nameLabel->setPosition(engine::Vec2(160.f, 120.f));
}

}  // namespace tovra
