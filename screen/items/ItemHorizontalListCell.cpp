/*
 * Lays out and fills one cell of the horizontal strip. init builds the fixed children, with frame
 * and badge hidden; setModel then puts an item's picture, level and badge into them and makes the
 * long-press area, the one child that carries the item's id. setToggle changes only the look. Both
 * work on children made by init, so they need a cell that create has returned.
 */
#include "screen/items/ItemHorizontalListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

ItemHorizontalListCell* ItemHorizontalListCell::create() {
    return engine::twoPhaseCreate(new ItemHorizontalListCell());
}

bool ItemHorizontalListCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    frame = WindowFactory::createFrame(engine::Size(108.f, 108.f));
    icon = ItemImage::create(1000000);
    badge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    level = DefaultLabel::create("", 26.f);
    // All four children are checked before the first addChild, so a failure here returns false
    // with none of them attached to the cell.
    if (frame == nullptr || icon == nullptr || badge == nullptr || level == nullptr) {
        return false;
    }
    frame->setPosition(engine::Vec2(66.f, 106.f));
    frame->setColor(ColorCode::WHITE);
    frame->setOpacity(255);
    frame->setVisible(false);
    addChild(frame);
    icon->setScale(3.5f);
    icon->setPosition(engine::Vec2(66.f, 106.f));
    addChild(icon);
    badge->setScale(0.4f);
    badge->setAnchorPoint(engine::Vec2(0.f, 1.f));
    badge->setPosition(engine::Vec2(66.f, 160.f));
    badge->setVisible(false);
    addChild(badge);
    level->setPosition(engine::Vec2(66.f, 36.f));
    level->setColor(engine::Rgb(255, 255, 255));
    addChild(level);
    return true;
}

void ItemHorizontalListCell::setModel(std::shared_ptr<UserItemModel> item) {
    // A null item changes nothing: the cell keeps what it showed.
    if (item == nullptr) {
        return;
    }
    const std::shared_ptr<MasterItemModel> master = MasterItemModel::create(item);
    icon->changeImage(master->getId());
    level->setVisible(master->shouldShowLevel());
    level->setString("Lv." + std::to_string(item->getLevel()));
    badge->setVisible(!UserDataManager::getInstance()->isRegisterdItemBooks(master->getId()));
    // The area is created with the user item id in it, so it is replaced rather than updated.
    // Assigning the result of create also clears the old pointer when creation fails.
    if (longPress != nullptr) {
        longPress->removeFromParent();
    }
    longPress = ScreenButton::create(ScreenButton::TOUCH_MODE_LONG_PRESS, engine::Rect(0.f, 0.f, WIDTH, HEIGHT),
                                     EVENT_LONG_PRESS, Converter::toInt(item->getUserItemId()));
    if (longPress != nullptr) {
        longPress->setIsColliderFromParentPos(true);
        longPress->setPosition(engine::Vec2(66.f, 80.f));
        longPress->setColliderSize(engine::Size(WIDTH, HEIGHT));
        longPress->setSwallow(false);
        addChild(longPress);
    }
}

void ItemHorizontalListCell::setToggle(bool checked, bool disable) {
    frame->setVisible(checked);
    // A checked item stays white even with disable set, and the white case undoes an earlier grey.
    icon->setColor(!checked && disable ? ColorCode::DISABLE : ColorCode::WHITE);
}

}  // namespace tovra
