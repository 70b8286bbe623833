/*
 * Draws a wallpaper cell whose whole content depends on the id. init sets the size and adds no
 * child; setModel clears both tagged children, then hands over to the gallery or the preset
 * variant.
 */
#include "screen/items/DecorateWallpaperListCell.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

DecorateWallpaperListCell* DecorateWallpaperListCell::create() {
    return engine::twoPhaseCreate(new DecorateWallpaperListCell());
}

bool DecorateWallpaperListCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}

void DecorateWallpaperListCell::setModel(int id) {
    // Both tags are cleared whatever the new id is, since a recycled cell may change variant. A
    // preset adds no caption, so a cell that showed the gallery entry would otherwise keep its
    // caption under the new thumbnail.
    removeChildByTag(TAG_PICTURE, true);
    removeChildByTag(TAG_CAPTION, true);
    if (id == 0) {
        setSelectItem();
    } else {
        setPresetItem(id);
    }
}

void DecorateWallpaperListCell::setSelectItem() {
    engine::Sprite* folder = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_folder.png"));
    folder->setPosition(engine::Vec2(85, 105));
    folder->setScale(0.625f);
    addChild(folder, 0, TAG_PICTURE);
    DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_face_select_from_gallery"), 20);
    if (caption != nullptr) {
        caption->setColor(ColorCode::WHITE);
        caption->setPosition(engine::Vec2(85, 36));
        addChild(caption, 0, TAG_CAPTION);
    }
}

void DecorateWallpaperListCell::setPresetItem(int id) {
    char name[48];
    // Id 3 gives "image/decoration/w3_s.png". Even an 11-character int needs 36 bytes with the
    // terminator, which fits the 48.
    std::snprintf(name, sizeof name, "image/decoration/w%d_s.png", id);
    engine::Sprite* thumbnail = engine::Sprite::create(AssetPathLookup::getAssetPath(name));
    thumbnail->setPosition(engine::Vec2(85, 85));
    thumbnail->setScale(0.75f);
    addChild(thumbnail, 0, TAG_PICTURE);
}

}  // namespace tovra
