/*
 * Builds a bordered picture from three layered children: a black background at z 1, the image at z
 * 2 and the frame at z 10. Changes of image go through replacePicture, which swaps the sprite,
 * records whether it is a real image and refits background and frame. init installs the
 * placeholder by the same path, so adjustWaku has a sprite to measure from the start.
 */
#include "view/Picture.h"

#include <algorithm>
#include <cmath>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {

engine::Sprite* blackBox(float w, float h) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0.f, 0.f, w, h));
    sprite->setColor(engine::Rgb(0, 0, 0));
    return sprite;
}

}  // namespace

Picture* Picture::create() {
    return engine::twoPhaseCreate(new Picture());
}

bool Picture::init() {
    if (!ViewBase::init()) {
        return false;
    }
    // animIn and animOut fade this node alone; the three children follow only because opacity
    // cascades.
    setCascadeOpacityEnabled(true);
    background = blackBox(MIN_SIZE, MIN_SIZE);
    addChild(background, 1);
    frame = engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/decoration/frame.png"),
                                         engine::Rect(0.f, 0.f, 140.f, 144.f), engine::Rect(70.f, 70.f, 1.f, 1.f));
    if (frame == nullptr) return false;
    addChild(frame, 10);
    // Comes last because adjustWaku, reached through replacePicture, resizes both the background
    // and the frame.
    replacePicture(blackBox(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), false);
    return true;
}

void Picture::replacePicture(engine::Sprite* sprite, bool set) {
    if (picture != nullptr) picture->removeFromParent(true);
    picture = sprite;
    addChild(picture, 2);
    isSet = set;
    adjustWaku();
}

void Picture::setPicture(const std::string& path) {
    replacePicture(engine::Sprite::create(path), true);
}

void Picture::removePicture() {
    replacePicture(blackBox(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), false);
}

engine::Size Picture::getPictureSize() const {
    return background->getContentSize();
}

// Fractions are cut before the minimum applies: a 300.7 x 50 image gets a 300 x 70 background and
// a 325 x 95 frame.
void Picture::adjustWaku() {
    const engine::Size size = picture->getContentSize();
    const float w = std::max(MIN_SIZE, std::trunc(size.width));
    const float h = std::max(MIN_SIZE, std::trunc(size.height));
    background->setTextureRect(engine::Rect(0.f, 0.f, w, h));
    frame->setPreferredSize(engine::Size(w + FRAME_MARGIN, h + FRAME_MARGIN));
}

void Picture::animIn() {
    setVisible(true);
    setOpacity(0);
    runAction(Between::to(this, "alpha:1", 0.3f, 12));
}

void Picture::animOut() {
    runAction(engine::act::sequence({Between::to(this, "alpha:0", 0.3f, 12), Between::hide(this)}));
}

}  // namespace tovra
