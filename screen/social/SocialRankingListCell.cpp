/*
 * Lays out a ranking row once and then rebinds it to players as the list scrolls. init adds the
 * child nodes under fixed tags, and setModel finds them again by those tags instead of keeping
 * pointers, skipping the picture, name, score or highlight if it is not there. The row's friend
 * pointer decides the rest: when it is null, the picture, the name and the highlight are those of
 * the player.
 */
#include "screen/social/SocialRankingListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "app/ColorCode.h"
#include "manager/SocialManager.h"
#include "model/FriendModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPictureRequest.h"
#include "screen/social/RankingRowParts.h"
#include "ui/MoneyPanel.h"
#include "ui/SystemFontLabel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

SocialRankingListCell* SocialRankingListCell::create(int type) {
    return engine::twoPhaseCreate(new SocialRankingListCell(), [&](SocialRankingListCell* c) { return c->init(type); });
}

bool SocialRankingListCell::init(int type) {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(612.f, HEIGHT));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    RankingRowParts::addHighlight(this, HEIGHT, TAG_HIGHLIGHT);
    if (engine::Sprite* picture =
            engine::Sprite::create(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER))) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        FriendPictureRequest::scaleToWidth(picture, 80.f);
        picture->setPosition(60.f, 70.f);
        addChild(picture, 0, TAG_PICTURE);
    }
    if (engine::Label* name = SystemFontLabel::create("", 30.f)) {
        name->setAnchorPoint(engine::Vec2(0.f, 1.f));
        name->setPosition(120.f, 120.f);
        name->setColor(ColorCode::TEXT);
        name->setDimensions(Window::DEFAULT_WINDOW_WIDTH - 128.f, 0.f);
        addChild(name, 0, TAG_NAME);
    }
    // TYPE_DAMAGE alone gets 8; TYPE_COIN and other values get 0. The choice is fixed at creation,
    // since setModel does not know the type.
    RankingRowParts::addScore(this, type == TYPE_DAMAGE ? 8 : 0, 118.f, 70.f, TAG_SCORE);
    return true;
}

void SocialRankingListCell::setModel(const std::shared_ptr<SocialRankingPlayerModel>& row, bool) {
    // A null row leaves the cell showing what it was last bound to.
    if (!row) return;
    SocialManager* social = SocialManager::getInstance();
    const std::shared_ptr<FriendModel> buddy = row->getPlayer();
    const std::string url = buddy ? buddy->getThumbnailPathWithSuffix()
                                  : FriendModel::getSmallThumbnailUrl(social->getCachedPictureUrl());
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(TAG_PICTURE));
    if (picture != nullptr) {
        // A recycled row still holds the previous player's picture, so the placeholder goes back
        // in before the new one is requested. The new texture is then scaled to the 80-wide slot
        // again.
        picture->setTexture(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER));
        FriendPictureRequest::scaleToWidth(picture, 80.f);
    }
    FriendPictureRequest::start(this, TAG_LOADER, expectedUrl_, picture, url, 80.f);
    const std::string name = buddy ? buddy->getName() : social->getCachedDisplayName();
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(TAG_NAME))) {
        // The rank is joined on before the cut, so it uses up part of the width: rank 12 and "Ann"
        // give "12. Ann", 7 of the 27 columns.
        label->setString(StringUtil::truncate(std::to_string(row->getRank()) + ". " + name, NAME_WIDTH, ""));
    }
    if (auto* score = dynamic_cast<MoneyPanel*>(getChildByTag(TAG_SCORE))) score->setMoney(row->getScore());
    if (engine::Node* highlight = getChildByTag(TAG_HIGHLIGHT)) highlight->setVisible(!buddy);
}

}  // namespace tovra
