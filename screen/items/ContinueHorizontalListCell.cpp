/*
 * Builds a strip cell in two stages, so that a recycled cell can take a new item without being
 * built again. init makes the parts that no item influences, the hidden yellow background and the
 * frame. setModel then looks up the item's master and adds the picture button, the badge and the
 * level text, which it finds again by tag on the next call.
 */
#include "screen/items/ContinueHorizontalListCell.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

ContinueHorizontalListCell* ContinueHorizontalListCell::create() {
    return engine::twoPhaseCreate(new ContinueHorizontalListCell());
}

bool ContinueHorizontalListCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    if (engine::SlicedSprite* bg = WindowFactory::createFrameBg(engine::Size(BG_WIDTH, BG_HEIGHT))) {
        bg->setPosition(engine::Vec2(BG_POSITION_X, BG_POSITION_Y));
        bg->setColor(ColorCode::YELLOW);
        bg->setOpacity(BG_OPACITY);
        bg->setVisible(false);
        addChild(bg, 0, TAG_BG);
    }
    if (engine::SlicedSprite* frame = WindowFactory::createFrame(engine::Size(WINDOW_WIDTH, WINDOW_HEIGHT))) {
        frame->setPosition(engine::Vec2(WINDOW_POSITION_X, WINDOW_POSITION_Y));
        addChild(frame, 0, TAG_FRAME);
    }
    return true;
}

void ContinueHorizontalListCell::setModel(const std::shared_ptr<UserItemModel>& item) {
    // Clearing by tag comes before the master lookup, so an item without a master leaves a bare
    // frame and not the previous item's picture. The background and frame tags are left out
    // because init adds those once and a recycled cell keeps them.
    for (int tag : {TAG_BUTTON, TAG_NEW, TAG_LEVEL}) {
        removeChildByTag(tag, true);
    }
    const auto master = MasterItemModel::create(item);
    if (!master) {
        return;
    }
    const int id = master->getId();
    if (CommonButton* button = CommonButton::create(Converter::createItemImageFilePath(id), EVENT_ITEM, id)) {
        button->setColliderSize(engine::Size(COLLIDER_SIZE, COLLIDER_SIZE));
        button->setSwallow(false);
        button->setScale(THUMBNAIL_SCALE);
        button->setPosition(engine::Vec2(THUMBNAIL_X, THUMBNAIL_Y));
        button->setAntiAlias(false);
        addChild(button, 1, TAG_BUTTON);
    }
    engine::Sprite* badge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    badge->setScale(NEW_ICON_SCALE);
    badge->setAnchorPoint(engine::Vec2(0, 1));
    badge->setPosition(engine::Vec2(NEW_ICON_X, NEW_ICON_Y));
    // The badge is added for an item already in the book too, but hidden. The binding decides its
    // visibility once; a later change in the book shows up at the next setModel.
    badge->setVisible(!UserDataManager::getInstance()->isRegisterdItemBooks(id));
    addChild(badge, 2, TAG_NEW);
    // Level 1 shows no text even for a kind that displays levels: level 1 adds nothing, level 2
    // gives "Lv.2".
    if (master->shouldShowLevel() && item->getLevel() >= 2) {
        // The longest int takes 11 characters, so "Lv." and the terminator bring the text to 15 at
        // most.
        char text[24];
        std::snprintf(text, sizeof text, "Lv.%d", item->getLevel());
        if (DefaultLabel* level = DefaultLabel::create(text, ITEM_LEVEL_FONT_SIZE)) {
            level->setPosition(engine::Vec2(ITEM_LEVEL_X, ITEM_LEVEL_Y));
            level->setColor(ColorCode::WHITE);
            addChild(level, 2, TAG_LEVEL);
        }
    }
}

}  // namespace tovra
