/*
 * Builds and refills the children that item rows have in common. build runs once and makes the
 * fixed children; each fill then drops the per-item nodes, stores the new id, updates the fixed
 * children and adds a fresh tap area and, for some types, a kind icon. Per-item nodes are entered
 * in perItem by addPerItem and leave it through dropPerItem or dropAllPerItem. The active flag
 * outlives a fill and decides how later nodes look and whether the tap area responds.
 */
#include "screen/items/ItemListRowParts.h"

#include <algorithm>

#include "Classes/Util/Animation/Recursive.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/ViewBase.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// Shown until the first fill, and again whenever an item has no master record.
constexpr int kPlaceholderItemId = 1000000;
constexpr int kTapEvent = 2;
constexpr int kLongPressEvent = 16;

engine::Sprite* assetSprite(const char* name) {
    return engine::Sprite::create(AssetPathLookup::getAssetPath(name));
}

}  // namespace

// Returns null for a null item, a negative master id or an id without a record. The record is
// looked up before the model is created, so fill can treat a null result as "nothing to show".
std::shared_ptr<MasterItemModel> ItemListRowParts::masterOf(const std::shared_ptr<UserItemModel>& item) {
    if (item == nullptr || item->getMasterItemId() < 0) {
        return nullptr;
    }
    if (MasterDataManager::getInstance()->load(MASTER_ITEM, item->getMasterItemId()).empty()) {
        return nullptr;
    }
    return MasterItemModel::create(item);
}

// Must succeed before any other method is used, since they rely on the stored layout and clip and
// on the children made here.
bool ItemListRowParts::build(ViewBase* row, const Layout& rowLayout, const engine::Rect& clipArea) {
    layout = rowLayout;
    clip = clipArea;
    row->setContentSize(engine::Size(ROW_WIDTH, layout.height));
    engine::Sprite* lower = WindowFactory::createLine(0);
    engine::Sprite* upper = WindowFactory::createLine(static_cast<int>(layout.height));
    icon = ItemImage::create(kPlaceholderItemId);
    badge = assetSprite("image/ui/label_new.png");
    skillIcon = assetSprite("image/ui/icon_skill.png");
    name = DefaultLabel::create("", 30.f);
    lockIcon = assetSprite("image/ui/icon_lock_2.png");
    // Every child is checked before the first addChild, so a failure leaves the row without any of
    // them.
    if (lower == nullptr || upper == nullptr || icon == nullptr || badge == nullptr || skillIcon == nullptr ||
        name == nullptr || lockIcon == nullptr) {
        return false;
    }
    row->addChild(lower);
    row->addChild(upper);
    icon->setPosition(layout.icon);
    icon->setScale(4.f);
    row->addChild(icon);
    badge->setPosition(layout.badge);
    badge->setScale(0.5f);
    badge->setVisible(false);
    row->addChild(badge);
    skillIcon->setPosition(layout.skill);
    skillIcon->setScale(0.55f);
    row->addChild(skillIcon);
    // Anchored at its left edge, so the x that fill chooses is where the text starts, whatever its
    // length.
    name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name->setPosition(layout.name);
    name->setColor(ColorCode::WHITE);
    row->addChild(name);
    lockIcon->setPosition(layout.lock);
    lockIcon->setVisible(false);
    row->addChild(lockIcon);
    return true;
}

// The order matters: old nodes go first, the id is stored before the tap area reads it through
// idValue, and the tap area exists before setActive enables or disables it. Returns the master
// record, or null when there is none; the row then shows the placeholder picture and no skill
// icon, badge or kind icon.
std::shared_ptr<MasterItemModel> ItemListRowParts::fill(ViewBase* row, const std::shared_ptr<UserItemModel>& item,
                                                        const std::shared_ptr<UserItemModel>& current) {
    dropAllPerItem();
    userItemId = item != nullptr ? item->getUserItemId() : std::string();
    std::shared_ptr<MasterItemModel> master = masterOf(item);
    const int masterId = item != nullptr ? item->getMasterItemId() : kPlaceholderItemId;

    icon->changeImage(master != nullptr ? masterId : kPlaceholderItemId);
    name->setString(item != nullptr ? item->getFomattedName() : std::string());

    // A skill wins over the other two ids: an item with both shows icon_skill, one with only a
    // condition defence group or blood attack skill shows icon_unskilled, and one with none shows
    // no icon.
    skillIcon->setVisible(master != nullptr);
    if (master != nullptr) {
        if (master->getSkill() >= 1) {
            skillIcon->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
        } else if (master->getConditionDefenseGroupId() >= 1 || master->getBloodAttackSkillId() >= 1) {
            skillIcon->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_unskilled.png"));
        } else {
            skillIcon->setVisible(false);
        }
    }

    replaceTapArea(row, ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS, kTapEvent, kLongPressEvent);

    // With an item to compare, only rows of the same type stay active. Without one, a recycled row
    // that was dimmed is restored, and a row already active skips the walk over its children.
    if (current != nullptr) {
        std::shared_ptr<MasterItemModel> currentMaster = MasterItemModel::create(current);
        setActive(row, master != nullptr && currentMaster != nullptr && master->getType() == currentMaster->getType());
    } else if (!active) {
        setActive(row, true);
    }

    badge->setVisible(master != nullptr && !MasterItemModel::isSpecialItem(masterId) &&
                      !UserDataManager::getInstance()->isRegisterdItemBooks(masterId));

    // Starts from the layout's x on each fill, so a recycled row loses the shift to 160 that makes
    // room for a kind icon. If the icon cannot be created the name stays at the layout's x.
    float nameX = layout.name.x;
    if (master != nullptr && MasterItemModel::showWeaponTypeIcon(master->getType())) {
        if (WeaponTypeIcon* kind = WeaponTypeIcon::create(masterId)) {
            kind->setPosition(engine::Vec2(144.f, layout.kindIconY));
            kindIcon = addPerItem(row, kind, 0);
            nameX = 160.f;
        }
    }
    name->setPosition(engine::Vec2(nameX, layout.name.y));
    return master;
}

// The event values are fixed when the button is created, so a new id or new events need a new
// button. On failure the row is left without a tap area and null is returned.
ScreenButton* ItemListRowParts::replaceTapArea(ViewBase* row, int touchMode, int event, int longPressEvent) {
    // dropPerItem takes a reference to a Node pointer, which the more derived tapArea cannot bind
    // to, hence the local copy.
    engine::Node* old = tapArea;
    dropPerItem(old);
    tapArea = nullptr;
    const engine::Rect area(0.f, 0.f, ROW_WIDTH, layout.height);
    const int value = idValue();
    ScreenButton* button = ScreenButton::create(touchMode, area, event, value, longPressEvent, value);
    if (button == nullptr) {
        return nullptr;
    }
    button->setPosition(engine::Vec2(ROW_WIDTH / 2.f, layout.height / 2.f));
    button->setIsColliderFromParentPos(true);
    button->setClippingArea(clip);
    button->setSwallow(false);
    // The new button takes over the current state, so replacing the area in an inactive row does
    // not make it respond again.
    button->setEnabled(active);
    tapArea = button;
    addPerItem(row, button, 0);
    return button;
}

// Attaches the node and records it for removal at the next fill. setActive reaches only children
// present when it runs, so a node added to an inactive row is dimmed here. perItem holds plain
// pointers: remove a recorded node through dropPerItem, or the list would keep a stale one.
engine::Node* ItemListRowParts::addPerItem(ViewBase* row, engine::Node* node, int z) {
    if (node == nullptr) {
        return nullptr;
    }
    row->addChild(node, z);
    if (!active) {
        Recursive::setOpacity(node, INACTIVE_OPACITY);
    }
    perItem.push_back(node);
    return node;
}

// Sets the caller's pointer to null in every case, but removes the node from the row only if
// perItem lists it. After removal the node may be gone, so the lines below compare addresses and
// never use the node itself.
void ItemListRowParts::dropPerItem(engine::Node*& node) {
    if (node == nullptr) {
        return;
    }
    auto found = std::find(perItem.begin(), perItem.end(), node);
    if (found != perItem.end()) {
        perItem.erase(found);
        node->removeFromParent();
    }
    if (node == tapArea) tapArea = nullptr;
    if (node == kindIcon) kindIcon = nullptr;
    node = nullptr;
}

// The list is emptied before the first removal. Pointers that the row class keeps to these nodes
// are not reset here, so the row has to clear its own.
void ItemListRowParts::dropAllPerItem() {
    std::vector<engine::Node*> nodes;
    nodes.swap(perItem);
    for (engine::Node* node : nodes) {
        node->removeFromParent();
    }
    tapArea = nullptr;
    kindIcon = nullptr;
}

// Opacity is set on the row and everything below it, but only the tap area is switched off; other
// buttons in the row are merely dimmed.
void ItemListRowParts::setActive(ViewBase* row, bool flag) {
    active = flag;
    Recursive::setOpacity(row, flag ? 255 : INACTIVE_OPACITY);
    if (tapArea != nullptr) {
        tapArea->setEnabled(flag);
    }
}

// Button events carry an int while the id is kept as a string, so each button takes its value from
// here when it is created.
int ItemListRowParts::idValue() const {
    return Converter::toInt(userItemId);
}

}  // namespace tovra
