/*
 * Turns an item id into a picture held as a single child sprite. create runs init, which gets the
 * asset name from iconName, resolves it through AssetPathLookup and loads it; without a sprite
 * init fails.
 */
#include "ui/WeaponTypeIcon.h"

#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

WeaponTypeIcon* WeaponTypeIcon::create(int itemId) {
    return engine::twoPhaseCreate(new WeaponTypeIcon(), [&](WeaponTypeIcon* icon) { return icon->init(itemId); });
}

std::string WeaponTypeIcon::iconName(int itemId) {
    using tovra::MasterItemModel;
    // Stays in force when none of the tests below matches.
    const char* file = "stat_armor.png";
    // The first matching test wins, so the order decides for an id that would pass more than one.
    if (MasterItemModel::isArmor(itemId)) {
        file = "stat_armor.png";
    } else if (MasterItemModel::isAccessory(itemId)) {
        file = "stat_accessory.png";
    } else if (MasterItemModel::isSheild(itemId)) {
        file = "stat_def.png";
    } else if (MasterItemModel::isWeapon(itemId)) {
        file = "stat_atk.png";
    } else if (MasterItemModel::isMateria(itemId)) {
        file = "icon_material_box.png";
    } else if (MasterItemModel::isTane(itemId)) {
        file = "icon_seed_monochrome.png";
    }
    return std::string("image/ui/") + file;
}

bool WeaponTypeIcon::init(int itemId) {
    if (!ViewBase::init()) {
        return false;
    }
    sprite = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(iconName(itemId)));
    if (sprite == nullptr) {
        return false;
    }
    sprite->setScale(ICON_SCALE);
    addChild(sprite);
    return true;
}
