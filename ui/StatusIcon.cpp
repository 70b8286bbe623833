/*
 * Maps a status number to a picture and shows it as a tinted child sprite. init asks getPath first
 * and treats an empty path as a valid icon without a picture.
 */
#include "ui/StatusIcon.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

StatusIcon* StatusIcon::create(Type type, Size size, bool enabled) {
    return engine::twoPhaseCreate(new StatusIcon(), [&](StatusIcon* icon) { return icon->init(type, size, enabled); });
}

std::string StatusIcon::getPath(Type type) {
    static const char* const kPictures[] = {"image/ui/stat_hp.png",  "image/ui/stat_atk.png",  "image/ui/stat_def.png",
                                            "image/ui/stat_spd.png", "image/ui/stat_luck.png", "image/ui/stat_coin.png"};
    // Must precede the lookup, as the table has just six entries.
    if (type < 0 || type > 5) {
        return std::string();
    }
    return tovra::AssetPathLookup::getAssetPath(kPictures[type]);
}

bool StatusIcon::init(Type type, Size size, bool enabled) {
    if (!ViewBase::init()) {
        return false;
    }
    const std::string path = getPath(type);
    if (path.empty()) {
        // Still a success: the node exists but stays blank, and getSprite returns null.
        return true;
    }
    sprite = engine::Sprite::create(path);
    sprite->setColor(enabled ? tovra::ColorCode::TEXT : tovra::ColorCode::DISABLE);
    // Any other size keeps the picture's own scale.
    if (size == 0) {
        sprite->setScale(SMALL_SCALE);
    }
    addChild(sprite);
    return true;
}
