/*
 * Fills a cell from a headdress record by removing its tagged children and building new ones. The
 * player model decides which face wears the item, and the item's master data gives the bonus line.
 * An uploaded face arrives later through the loader and replaces the one drawn first.
 */
#include "screen/items/HeadressEditHorizontalListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "asset/ImageCacheModel.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "model/UserHeaddressesModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/DefaultLabel.h"
#include "view/AvatarFace.h"

namespace tovra {

namespace {
constexpr engine::Rgb BONUS_GREY{187, 187, 187};
}

HeadressEditHorizontalListCell* HeadressEditHorizontalListCell::create() {
    return engine::twoPhaseCreate(new HeadressEditHorizontalListCell());
}

bool HeadressEditHorizontalListCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}

void HeadressEditHorizontalListCell::dropLoader() {
    if (loader != nullptr) {
        loader->removeFromParent();  // cancels its pending request
        loader = nullptr;
    }
}

void HeadressEditHorizontalListCell::setModel(const std::shared_ptr<UserHeaddressesModel>& headdress) {
    dropLoader();
    // Without this, each rebinding would stack another set of children on the old one. It runs
    // before the null check, so a null headdress leaves the cell empty.
    for (int tag : {TAG_FACE, TAG_NEW, TAG_BONUS_ICON, TAG_BONUS_LABEL}) {
        removeChildByTag(tag, true);
    }
    if (!headdress) {
        return;
    }
    const auto item = MasterItemModel::create(headdress->getItemId());
    const auto player = UserDataManager::getInstance()->getPlayerModel(-1);
    const int faceType = player ? player->getFaceType() : 1;
    // Only face type 1 uses the player's image id: with id 7 it draws face 7. Type 2 starts on
    // face 1 until its picture arrives, and a missing player also gets face 1.
    const int faceId = player && faceType == 1 ? player->getFaceImageId() : 1;

    if (AvatarFace* face = AvatarFace::create(faceId, headdress->getItemId())) {
        face->setPosition(engine::Vec2(90, 56));
        face->setScale(0.7f);
        addChild(face, 0, TAG_FACE);
    }
    if (player && faceType == 2) {
        loader = AsyncSpriteHandler::create();
        addChild(loader);
        loader->getAsync(player->getFaceImageData(), ImageCacheModel::PERMANENT, [this](const std::string& local) {
            if (local.empty()) {
                return;
            }
            // The face is looked up on arrival because its creation may have failed; the cast then
            // gives null and the picture is dropped.
            if (auto* face = dynamic_cast<AvatarFace*>(getChildByTag(TAG_FACE))) {
                face->changeFace(local);
            }
        });
    }

    engine::Sprite* badge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    badge->setPosition(engine::Vec2(92, 200));
    badge->setScale(0.5f);
    // Shows the read state at binding time; a later change appears only when the cell is bound
    // again.
    badge->setVisible(!headdress->getIsRead());
    addChild(badge, 0, TAG_NEW);

    const auto values = item->getAppealVaueMap();
    if (values.empty()) {
        return;
    }
    // Takes the first entry in the map's own order; further bonuses are not shown.
    const auto& [key, value] = *values.begin();
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(MasterItemModel::getStatusIconPath(key)));
    icon->setColor(BONUS_GREY);
    icon->setScale(0.4f);
    icon->setAnchorPoint(engine::Vec2(0, 1));
    DefaultLabel* label = DefaultLabel::create(value, 24);
    if (label == nullptr) {
        return;
    }
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setColor(BONUS_GREY);
    // The content size leaves out the scale, so this 0.4 must match the icon's setScale. With an
    // icon 60 wide and a label 40 wide, the total is 24 + 40 = 64 and half is 32, so the icon
    // starts at x 53 and the label at 78. The two starts stay 25 apart whatever the widths.
    const int iconWidth = static_cast<int>(0.4f * icon->getContentSize().width);
    const int total = static_cast<int>(label->getContentSize().width + static_cast<float>(iconWidth));
    const int half = total / 2;
    icon->setPosition(engine::Vec2(static_cast<float>(85 - half), 40));
    label->setPosition(engine::Vec2(static_cast<float>(110 - half), 45));
    // Both are added only once the label exists, so an icon never appears without its value.
    addChild(icon, 0, TAG_BONUS_ICON);
    addChild(label, 0, TAG_BONUS_LABEL);
}

}  // namespace tovra
