/*
 * Builds an avatar's head from layered sprites and lets the face, its mask and the headdress be
 * changed afterwards. The change methods work on the sprites that init creates, so init has to
 * succeed first. Switching the mask replaces the face sprite itself, so a pointer or a tint action
 * obtained earlier does not carry over to the new one. The kept texture is refreshed after each
 * change of face picture, because that rebuild reads it.
 */
#include "view/AvatarFace.h"

#include <cstdio>
#include <string>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {

const engine::Vec2 kBottom(0.5f, 0.f);

}  // namespace

AvatarFace* AvatarFace::create(int presetFaceId, int headdressItemId) {
    return engine::twoPhaseCreate(new AvatarFace(), [&](AvatarFace* face) {
        return face->init(presetFaceId, headdressItemId);
    });
}

bool AvatarFace::init(int presetFaceId, int headdressItemId) {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    auto* base = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(FACE_BASE));
    char facePath[64];
    std::snprintf(facePath, sizeof facePath, "image/avatar/face/f%d.png", presetFaceId);
    face_ = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(facePath));
    faceTexture_ = face_->getTexture();
    headdress_ = engine::Sprite::create();
    base->setAnchorPoint(kBottom);
    addChild(base, 0, TAG_FACE_BASE);

    face_->setAnchorPoint(kBottom);
    addMaskedFace();

    headdress_->setAnchorPoint(kBottom);
    headdress_->setPositionY(-22.f);
    headdress_->setScale(4.f);
    addChild(headdress_, 3);
    changeHeaddress(headdressItemId);
    return true;
}

// Wraps the current face_ in a new clipping node. face_ must have no parent here: init has not
// added it yet, and changeFaceMask makes a fresh sprite first.
void AvatarFace::addMaskedFace() {
    auto* mask = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(FACE_MASK));
    mask->setAnchorPoint(kBottom);
    auto* clip = engine::ClipNode::create(mask);
    clip->setAlphaThreshold(0.01f);
    clip->setInverted(false);
    clip->setCascadeOpacityEnabled(true);
    clip->addChild(face_);
    addChild(clip, 1, TAG_CLIPPING);
}

void AvatarFace::setColor(const engine::Rgb& colour) {
    // face_ is null until init has created it; a colour set before then is dropped.
    if (face_ != nullptr) {
        face_->setColor(colour);
    }
}

void AvatarFace::changeFace(int presetFaceId) {
    changeFace(tovra::Converter::createPresetFaceImageFilePath(presetFaceId));
}

void AvatarFace::changeFace(const std::string& path) {
    face_->setTexture(path);
    faceTexture_ = face_->getTexture();
}

void AvatarFace::changeHeaddress(int itemId) {
    headdress_->setTexture(tovra::Converter::createItemImageFilePath(itemId));
    if (engine::Texture* texture = headdress_->getTexture()) {
        texture->setAliasTexParameters();
    }
}

void AvatarFace::changeFaceMask(bool masked) {
    // Read before the removal, which can destroy the old sprite. The texture survives through
    // faceTexture_, the tint only through this copy.
    const engine::Rgb colour = face_->getColor();
    face_->removeFromParent(true);  // from the clipping node, or from this node when unmasked
    if (engine::Node* clip = getChildByTag(TAG_CLIPPING)) {
        clip->removeFromParent(true);
    }
    face_ = faceTexture_ ? engine::Sprite::createWithTexture(faceTexture_.get()) : engine::Sprite::create();
    face_->setAnchorPoint(kBottom);
    face_->setColor(colour);
    if (masked) {
        addMaskedFace();
    } else {
        // The same z as the clipping node, so the face stays below the headdress at z 3.
        addChild(face_, 1);
        if (engine::Node* base = getChildByTag(TAG_FACE_BASE)) {
            base->setVisible(false);
        }
    }
}

engine::Action* AvatarFace::getUpdateFaceColorAction(float seconds, const engine::Rgb& colour) {
    return Between::tintTo(face_, seconds, colour);
}
