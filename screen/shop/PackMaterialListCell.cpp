/*
 * Builds a pack row for a material from the same ShopRowParts pieces as the item row, without
 * rarity, skill mark or lock. init creates the lasting parts, and setModel fills them and adds the
 * long press button.
 */
#include "screen/shop/PackMaterialListCell.h"

#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/Window.h"

namespace tovra {

PackMaterialListCell* PackMaterialListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new PackMaterialListCell(), [&](PackMaterialListCell* c) { return c->init(clip); });
}

bool PackMaterialListCell::init(const engine::Rect& clipRect) {
    if (!ViewBase::init()) return false;
    clip = clipRect;
    setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, HEIGHT));
    ShopRowParts::addSeparators(this, HEIGHT);
    // The helper's result is the result of init, so a row whose icon, name or appeal could not be
    // made is never handed out.
    return ShopRowParts::addItemParts(this, 0, 32.f, icon, nameLabel, appeal);
}

void PackMaterialListCell::setModel(const std::shared_ptr<MasterItemModel>& item, int amount, int index) {
    if (item == nullptr) return;
    icon->changeImage(item->getId());
    nameLabel->setString(ShopRowParts::nameWithAmount(item->getName(), amount));
    appeal->setModel(item);
    // The returned icon replaces the member, as the earlier one may have been removed; true is
    // passed where the item row passes false.
    kindIcon = ShopRowParts::replaceKindIcon(this, kindIcon, *item, nameLabel, true);
    addLongPressButton(index);
}

void PackMaterialListCell::addLongPressButton(int index) {
    ShopRowParts::setLongPressButton(this, longPress, clip, engine::Size(Window::DEFAULT_WINDOW_WIDTH, HEIGHT), EVENT_ITEM_DETAIL, index);
}

}  // namespace tovra
