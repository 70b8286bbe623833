/*
 * Binds one reusable cell to a face choice. The sprite is built once, and each setModel call
 * clears what the previous binding left (loader, caption, tint) before one of the private setters
 * fills the cell. An uploaded picture ends later, in a callback that works on the same sprite.
 */
#include "screen/items/FaceEditHorizontalListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "asset/ImageCacheModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/DefaultLabel.h"

namespace tovra {

FaceEditHorizontalListCell* FaceEditHorizontalListCell::create() {
    return engine::twoPhaseCreate(new FaceEditHorizontalListCell());
}

bool FaceEditHorizontalListCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    face = engine::Sprite::create(Converter::createPresetFaceImageFilePath(1));
    face->setPosition(engine::Vec2(66, 66));
    face->setScale(0.7f);
    addChild(face, 0, TAG_PICTURE);
    return true;
}

void FaceEditHorizontalListCell::dropLoader() {
    if (loader != nullptr) {
        loader->removeFromParent();  // cancels its pending request
        loader = nullptr;
    }
}

void FaceEditHorizontalListCell::setModel(int type, int id, const std::string& path) {
    // Comes first because an old loader's callback writes to the same sprite that is about to be
    // filled.
    dropLoader();
    removeChildByTag(TAG_CAPTION, true);
    // Undoes the grey tint left by an upload that failed or was still pending; the preset and
    // gallery setters don't touch the colour.
    face->setColor(ColorCode::WHITE);
    // Tested before the id because here id 0 is a real face: id 0 gives face 1 and id 15 gives
    // face 16.
    if (type == 3) {
        setPresetItem(id + 1);
    } else if (id != 0) {
        setPresetItem(id);
    } else if (type == 1) {
        setSelectItem();
    } else if (type == 2) {
        setUploadedFace(path);
    }
}

void FaceEditHorizontalListCell::setPresetItem(int faceId) {
    face->setTexture(Converter::createPresetFaceImageFilePath(faceId));
    // Position and scale are set again because the gallery entry moves and shrinks this same
    // sprite.
    face->setPosition(engine::Vec2(66, 66));
    face->setScale(0.7f);
}

void FaceEditHorizontalListCell::setSelectItem() {
    face->setTexture(AssetPathLookup::getAssetPath("image/ui/btn_folder.png"));
    face->setScale(0.625f);
    // The picture's centre goes from y 66 to 86, which leaves room for the caption at y 36.
    face->setPosition(engine::Vec2(66, 86));
    DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_face_select_from_gallery"), 20);
    if (caption != nullptr) {
        caption->setColor(ColorCode::WHITE);
        caption->setPosition(engine::Vec2(66, 36));
        addChild(caption, 0, TAG_CAPTION);
    }
}

void FaceEditHorizontalListCell::setUploadedFace(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Besides giving a placeholder, this restores the position and scale, which the callback
    // leaves as they are.
    setPresetItem(1);
    face->setColor(ColorCode::AVATAR_BODY_DISABLE);
    loader = AsyncSpriteHandler::create();
    addChild(loader);
    // The callback holds a bare pointer to the cell, so it relies on the loader being the cell's
    // child and on its removal cancelling the request.
    loader->getAsync(path, ImageCacheModel::PERMANENT, [this](const std::string& local) {
        // Only the binding that owns the loader reaches here (a rebinding removes it).
        if (local.empty() || engine::Director::instance()->textureCache()->load(local) == nullptr) {
            return;  // stays on the grey placeholder
        }
        face->setTexture(local);
        face->setColor(ColorCode::WHITE);
    });
}

}  // namespace tovra
