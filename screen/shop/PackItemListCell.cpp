/*
 * Builds a pack row for an item that is not a material, leaving most of the layout to
 * ShopRowParts. init creates the parts that stay for the row's life, and setModel updates them or
 * replaces those that depend on the item. The row takes no long press until setModel has run, as
 * that is where its button is added.
 */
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
    // The helper fills icon, nameLabel and appeal, which are null until then; setModel uses them
    // unchecked, so a failure here has to fail init.
    if (!ShopRowParts::addItemParts(this, 1000000, 30.f, icon, nameLabel, appeal)) return false;
    skillIcon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    skillIcon->setScale(0.55f);
    skillIcon->setPosition(112.f, 120.f);
    addChild(skillIcon);
    lockIcon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_lock_2.png"));
    lockIcon->setPosition(580.f, 120.f);
    lockIcon->setVisible(false);
    addChild(lockIcon);
    return true;
}

void PackItemListCell::setModel(const std::shared_ptr<MasterItemModel>& item, int amount, int index) {
    if (item == nullptr) return;
    // The old panel goes in and the one now in place comes back, so the member must take the
    // result or it would point at a replaced child.
    rarity = ShopRowParts::replaceRarity(this, rarity, *item);
    icon->changeImage(item->getId());
    nameLabel->setString(ShopRowParts::nameWithAmount(item->getName(), amount));
    appeal->setModel(item);
    ShopRowParts::showSkillMark(skillIcon, *item);
    // Runs after the name is set, because the helper is also given the name label; the last
    // argument is false here and true in the material row.
    kindIcon = ShopRowParts::replaceKindIcon(this, kindIcon, *item, nameLabel, false);
    addLongPressButton(index);
}

void PackItemListCell::addLongPressButton(int index) {
    ShopRowParts::setLongPressButton(this, longPress, clip, engine::Size(Window::DEFAULT_WINDOW_WIDTH, CellHeight), EVENT_ITEM_DETAIL, index);
}

}  // namespace tovra
