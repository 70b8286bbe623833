#include "view/AvatarFace.h"

#include <cstdio>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"

AvatarFace* AvatarFace::create(int presetFaceId, int headdressItemId) {
    return engine::twoPhaseCreate(new AvatarFace(), [&](AvatarFace* face) {
        return face->init(presetFaceId, headdressItemId);
    });
}

bool AvatarFace::init(int presetFaceId, int headdressItemId) {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Vec2 bottom(0.5f, 0.f);
    auto* base = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/avatar/common/avatar_face_base.png"));
    auto* mask = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/avatar/common/avatar_face_mask.png"));
    char facePath[64];
    std::snprintf(facePath, sizeof facePath, "image/avatar/face/f%d.png", presetFaceId);
    face_ = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(facePath));
    headdress_ = engine::Sprite::create();
    if (base == nullptr || mask == nullptr || face_ == nullptr || headdress_ == nullptr) {
        return false;
    }
    base->setAnchorPoint(bottom);
    addChild(base, 0, TAG_FACE_BASE);

    mask->setAnchorPoint(bottom);
    auto* clip = engine::ClipNode::create(mask);
    if (clip == nullptr) {
        return false;
    }
    clip->setAlphaThreshold(0.01f);
    clip->setInverted(false);
    face_->setAnchorPoint(bottom);
    clip->addChild(face_);
    addChild(clip, 1, TAG_CLIPPING);

    headdress_->setAnchorPoint(bottom);
    headdress_->setPositionY(-22.f);
    headdress_->setScale(4.f);
    addChild(headdress_, 3);
    changeHeaddress(headdressItemId);
    return true;
}

void AvatarFace::setColor(const engine::Rgb& colour) {
    if (face_ != nullptr) {
        face_->setColor(colour);
    }
}

void AvatarFace::changeHeaddress(int itemId) {
    headdress_->setTexture(tovra::Converter::createItemImageFilePath(itemId));
    if (engine::Texture* texture = headdress_->getTexture()) {
        texture->setAliasTexParameters();
    }
}
