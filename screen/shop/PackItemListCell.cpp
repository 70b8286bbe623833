#include "screen/shop/PackItemListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/Window.h"

namespace tovra {

PackItemListCell* PackItemListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new PackItemListCell(), [&](PackItemListCell* c) { return c->init(clip); });
}

bool PackItemListCell::init(const engine::Rect& clipRect) {
    if (!ViewBase::init()) return false;
    clip = clipRect;
    setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, CellHeight));
    ShopRowParts::addSeparators(this, CellHeight);
    icon = ItemImage::create(1000000);
    nameLabel = DefaultLabel::create("", 30.f);
    appeal = AppealPanel::create(24, 500, false);
    if (icon == nullptr || nameLabel == nullptr || appeal == nullptr) return false;
    icon->setScale(4.f);
    icon->setPosition(64.f, 80.f);
    addChild(icon);
    skillIcon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    skillIcon->setScale(0.55f);
    skillIcon->setPosition(112.f, 120.f);
    addChild(skillIcon);
    nameLabel->setColor(ColorCode::WHITE);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(130.f, 120.f);
    addChild(nameLabel);
    appeal->setPosition(130.f, 105.f);
    addChild(appeal);
    lockIcon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_lock_2.png"));
    lockIcon->setPosition(580.f, 120.f);
    lockIcon->setVisible(false);
    addChild(lockIcon);
    return true;
}

void PackItemListCell::setModel(const std::shared_ptr<MasterItemModel>& item, int amount, int index) {
    if (item == nullptr) return;
    if (rarity != nullptr) rarity->removeFromParent(true);
    rarity = RarityPanel::create(item->getRarity(), RarityPanel::CENTER);
    if (rarity != nullptr) {
        rarity->setScale(0.7f);
        rarity->setPosition(64.f, 15.f);
        rarity->setVisible(!MasterItemModel::isSpecialItem(item->getId()));
        addChild(rarity);
    }
    icon->changeImage(item->getId());
    nameLabel->setString(ShopRowParts::nameWithAmount(item->getName(), amount));
    appeal->setModel(item);

    if (item->getSkill() >= 1) {
        skillIcon->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
        skillIcon->setVisible(true);
    } else if (item->getConditionDefenseGroupId() >= 1 || item->getBloodAttackSkillId() >= 1) {
        skillIcon->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_unskilled.png"));
        skillIcon->setVisible(true);
    } else {
        skillIcon->setVisible(false);
    }

    if (kindIcon != nullptr) kindIcon->removeFromParent(true);
    kindIcon = nullptr;
    nameLabel->setPosition(130.f, 120.f);
    if (MasterItemModel::showWeaponTypeIcon(item->getType())) {
        kindIcon = WeaponTypeIcon::create(item->getId());
        if (kindIcon != nullptr) {
            kindIcon->setPosition(144.f, 122.f);
            addChild(kindIcon);
            nameLabel->setPosition(160.f, 120.f);
        }
    }
    addLongPressButton(index);
}

void PackItemListCell::addLongPressButton(int index) {
    ShopRowParts::setLongPressButton(this, longPress, clip, engine::Size(Window::DEFAULT_WINDOW_WIDTH, CellHeight), EVENT_ITEM_DETAIL, index);
}

}  // namespace tovra
