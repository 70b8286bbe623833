/*
 * Lays two sprites of one picture side by side, so the strip is twice as wide as the width it
 * reports.
 */
#include "view/LandscapeStrip.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

LandscapeStrip* LandscapeStrip::create(const std::string& picture) {
    return engine::twoPhaseCreate(new LandscapeStrip(), [&](LandscapeStrip* s) { return s->init(picture); });
}

bool LandscapeStrip::init(const std::string& picture) {
    if (!Node::init()) return false;
    const std::string path = AssetPathLookup::getAssetPath(picture);
    engine::Sprite* first = engine::Sprite::create(path);
    first->setAnchorPoint({0, 0});
    addChild(first);
    pictureWidth_ = first->getContentSize().width;
    engine::Sprite* second = engine::Sprite::create(path);
    second->setAnchorPoint({0, 0});
    // The second copy starts where the first ends: a picture 640 wide fills 640 to 1280 here.
    second->setPositionX(pictureWidth_);
    addChild(second);
    return true;
}

}  // namespace tovra
