/*
 * Shows one item as a single icon child, either a face wearing a headdress or a picture, and can
 * swap it for a flat grey silhouette. The icon is always found by its tag, so each change removes
 * the old child before adding the new one. The gray flag and grayClip carry the grey mode:
 * createGray builds the clip once, later picture changes only exchange its stencil, and unsetGray
 * drops both.
 */
#include "ui/ItemImage.h"

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/AvatarFace.h"

namespace {

// Nearest filtering keeps the pixels sharp when scaled. The setting belongs to the texture, not
// the sprite, so it has to be applied again whenever a sprite gets another texture.
void setNearest(engine::Sprite* sprite) {
    if (engine::Texture* texture = sprite->getTexture()) {
        texture->setAliasTexParameters();
    }
}

}  // namespace

ItemImage* ItemImage::create(int itemId) {
    return engine::twoPhaseCreate(new ItemImage(), [&](ItemImage* image) { return image->init(itemId); });
}

bool ItemImage::init(int itemId) {
    if (!ViewBase::init()) {
        return false;
    }
    addIcon(itemId);
    return true;
}

// Ids of 0 or less are not reported as missing. When no face can be made, no icon is added, which
// is why users of getIcon test for null.
void ItemImage::addIcon(int itemId) {
    if (itemId > 0 && tovra::MasterItemModel::create(itemId)->getId() != itemId) {
        platform::log(platform::Priority::Warn, "ItemImage", "no master item %d; its placeholder is drawn", itemId);
    }
    if (tovra::MasterItemModel::isHeaddress(itemId)) {
        AvatarFace* face = AvatarFace::create(1, itemId);
        if (face != nullptr) {
            face->setPosition(0.f, -13.f);
            face->setColor(tovra::ColorCode::AVATAR_BODY_DISABLE);
            face->setScale(0.15f);
            addChild(face, 0, ICON_TAG);
        }
        return;
    }
    engine::Sprite* icon = engine::Sprite::create(tovra::Converter::createItemImageFilePath(itemId));
    setNearest(icon);
    addChild(icon, 0, ICON_TAG);
}

void ItemImage::changeImage(int itemId) {
    removeChildByTag(ICON_TAG, true);
    addIcon(itemId);
    // In grey mode the fresh icon would show beside the silhouette. createGray replaces it with
    // the item's picture, updates the stencil and hides the icon; for a headdress this means the
    // silhouette comes from the picture, not from the face.
    if (gray) {
        createGray(itemId);
    }
}

void ItemImage::setImage(const std::string& path) {
    removeChildByTag(ICON_TAG, true);
    engine::Sprite* icon = engine::Sprite::create(path);
    icon->setScale(PATH_IMAGE_SCALE);
    setNearest(icon);
    addChild(icon, 0, ICON_TAG);
    if (gray) {
        setGray(path);
    }
}

void ItemImage::createGray(int itemId) { createGray(tovra::Converter::createItemImageFilePath(itemId)); }

// On the first call gray is still false, so setImage only puts the icon in place and the clip is
// built below. On later calls setImage has already run setGray, and building again would add a
// second clip.
void ItemImage::createGray(const std::string& path) {
    setImage(path);
    if (gray) {
        return;  // setImage already gave the silhouette the new picture
    }
    gray = true;
    engine::Sprite* stencil = engine::Sprite::create(path);
    setNearest(stencil);
    stencil->setTag(STENCIL_TAG);
    grayClip = engine::ClipNode::create(stencil);
    grayClip->setAlphaThreshold(0.f);
    addChild(grayClip, GRAY_Z);
    engine::Sprite* flat = engine::Sprite::create();
    // A plain rectangle that the stencil cuts to the shape of the picture. It covers 100 by 100,
    // so any part of a shape beyond that is not filled.
    flat->setTextureRect(engine::Rect(0.f, 0.f, 100.f, 100.f));
    flat->setColor(engine::Rgb(85, 85, 85));
    grayClip->addChild(flat);
    if (engine::Node* icon = getIcon()) {
        icon->setVisible(false);
    }
}

// Only updates an existing clip and hides the icon; it neither builds the clip nor sets the gray
// flag, so grey mode has to be entered through createGray.
void ItemImage::setGray(const std::string& path) {
    if (grayClip != nullptr) {
        if (auto* stencil = dynamic_cast<engine::Sprite*>(grayClip->getStencil())) {
            stencil->setTexture(path);
            setNearest(stencil);
        }
    }
    if (engine::Node* icon = getIcon()) {
        icon->setVisible(false);
    }
}

void ItemImage::unsetGray() {
    gray = false;
    if (grayClip != nullptr) {
        grayClip->removeFromParent(true);
        // The clip is owned by the node tree, so the pointer must not outlive its removal; setGray
        // tests it for null.
        grayClip = nullptr;
    }
}

// The colour goes to the current icon only. The silhouette keeps its grey, and an icon added later
// starts without this colour.
void ItemImage::setColor(const engine::Rgb& colour) {
    if (engine::Node* icon = getIcon()) {
        icon->setColor(colour);
    }
}

// The scale is not included: a picture 200 wide from setImage reports 200 although it is drawn 30
// wide.
engine::Size ItemImage::getContentSize() const {
    engine::Node* icon = getIcon();
    return icon != nullptr ? icon->getContentSize() : engine::Size::Zero;
}

void ItemImage::animIn(float scale, bool tint) {
    using namespace engine::act;
    engine::Action* grow = ease(engine::EaseKind::BackOut, scaleTo(0.3f, scale));
    engine::Node* icon = getIcon();
    if (!tint || icon == nullptr) {
        runAction(grow);
        return;
    }
    icon->setColor(tovra::ColorCode::BLACK);
    // Growing acts on this node and the tint on the icon, side by side, so the whole takes 0.5
    // seconds, not 0.8. Ending on white brings out the picture's own colours and replaces any
    // earlier tint.
    runAction(parallel({grow, onTarget(icon, ease(engine::EaseKind::ExpoIn, tintTo(0.5f, engine::Rgb::White)))}));
}

// Shrinks the node to nothing but leaves it attached, so removing it is up to the caller.
void ItemImage::animOut() { runAction(engine::act::ease(engine::EaseKind::BackOut, engine::act::scaleTo(0.2f, 0.f))); }
