/*
 * Builds the row's children once in init and refills them in setModel, so a single cell can show
 * one item after another. The clip rectangle passed to create is stored and handed to the tap area
 * each time setModel makes one. A rectangle given later through setClippingArea therefore takes
 * effect at the next setModel.
 */
#include "screen/items/ItemAdviceCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

ItemAdviceCell* ItemAdviceCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new ItemAdviceCell(), [&](ItemAdviceCell* c) { return c->init(clip); });
}

bool ItemAdviceCell::init(const engine::Rect& rect) {
    if (!ViewBase::init()) {
        return false;
    }
    clip = rect;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    addChild(WindowFactory::createLine(0));
    addChild(WindowFactory::createLine(static_cast<int>(HEIGHT)));
    // The placeholder id only gives the image something to be created from; setModel swaps in the
    // real item's picture.
    icon = ItemImage::create(PLACEHOLDER_ITEM_ID);
    skillMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    nameLabel = DefaultLabel::create("", 32);
    appeal = AppealPanel::create(24, 500, false);
    if (icon == nullptr || nameLabel == nullptr || appeal == nullptr) {
        return false;
    }
    icon->setScale(4.f);
    icon->setPosition(engine::Vec2(64, 80));
    addChild(icon);
    skillMark->setPosition(engine::Vec2(112, 120));
    skillMark->setScale(0.55f);
    addChild(skillMark);
    nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    nameLabel->setPosition(engine::Vec2(130, 120));
    nameLabel->setColor(ColorCode::WHITE);
    addChild(nameLabel);
    appeal->setPosition(engine::Vec2(130, 105));
    addChild(appeal);
    return true;
}

// A null item leaves the row as it was, including its old tap area.
void ItemAdviceCell::setModel(const std::shared_ptr<MasterItemModel>& item) {
    if (!item) {
        return;
    }
    icon->changeImage(item->getId());
    nameLabel->setString(item->getName());
    // A skill outranks the other two marks: an item with both a skill and a defense group shows
    // the skill icon. With none of them mark stays null, and the sprite is hidden but keeps its
    // last texture.
    const char* mark = nullptr;
    if (item->getSkill() >= 1) {
        mark = "image/ui/icon_skill.png";
    } else if (item->getConditionDefenseGroupId() >= 1 || item->getBloodAttackSkillId() >= 1) {
        mark = "image/ui/icon_unskilled.png";
    }
    if (mark != nullptr) {
        skillMark->setTexture(AssetPathLookup::getAssetPath(mark));
    }
    skillMark->setVisible(mark != nullptr);
    appeal->setModel(item);

    // The item id is fixed when the button is created, so a reused row needs a new button, and the
    // old one must go first or it would still post the previous item.
    if (tapArea != nullptr) {
        tapArea->removeFromParent();
        tapArea = nullptr;
    }
    tapArea = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0, 0, WIDTH, HEIGHT), EVENT_ITEM, item->getId());
    if (tapArea != nullptr) {
        tapArea->setClippingArea(clip);
        tapArea->setIsColliderFromParentPos(true);
        tapArea->setPosition(engine::Vec2(WIDTH / 2, HEIGHT / 2));
        tapArea->setColliderSize(engine::Size(WIDTH, HEIGHT));
        tapArea->setSwallow(false);
        addChild(tapArea);
    }
}

}  // namespace tovra
