#include "screen/social/VisitorListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/VisitorListModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPictureRequest.h"
#include "screen/social/RankingListCell.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/SystemFontLabel.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

VisitorListCell* VisitorListCell::create() { return engine::twoPhaseCreate(new VisitorListCell()); }

bool VisitorListCell::init() {
    if (!ViewBase::init()) return false;
    expectedUrl_.clear();
    setContentSize(engine::Size(612.f, HEIGHT));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    if (Avatar* figure = Avatar::create()) {
        figure->showShadow(false);
        auto own = UserDataManager::getInstance()->getPlayerModel(-1);
        figure->setModel(own ? own : PlayerModel::createWithInit(), true);
        figure->setScale(0.35f);
        figure->setPosition(60.f, 20.f);
        addChild(figure, 0, TAG_FIGURE);
    }
    if (DefaultLabel* name = DefaultLabel::create("", 30.f)) {
        name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        name->setPosition(130.f, 105.f);
        name->setColor(engine::Rgb(187, 187, 187));
        addChild(name, 0, TAG_NAME);
    }
    if (MoneyPanel* score = MoneyPanel::create(0, 12345678, 0, false, "")) {
        score->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        score->setPosition(128.f, 65.f);
        score->setScale(0.75f);
        addChild(score, 0, TAG_SCORE);
    }
    if (DefaultLabel* floor = DefaultLabel::create("---F  Lv.----", 26.f)) {
        floor->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        floor->setPosition(130.f, 25.f);
        floor->setColor(engine::Rgb(108, 108, 108));
        addChild(floor, 0, TAG_FLOOR);
    }
    if (engine::Sprite* winner = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_winner.png"))) {
        winner->setScale(0.5f);
        winner->setPosition(60.f, 25.f);
        addChild(winner, 100, TAG_WINNER);
    }
    if (engine::Sprite* picture =
            engine::Sprite::create(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER))) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        FriendPictureRequest::scaleToWidth(picture, 51.f);
        picture->setPosition(570.f, 72.f);
        picture->setVisible(false);
        addChild(picture, 0, TAG_FRIEND_PICTURE);
    }
    if (engine::Label* friendName = SystemFontLabel::create("", 21.f)) {
        friendName->setAnchorPoint(engine::Vec2(0.f, 1.f));
        friendName->setPosition(300.f, 37.f);
        friendName->setDimensions(300.f, 40.f);
        friendName->setHorizontalAlignment(engine::TextHAlignment::Right);
        friendName->setColor(ColorCode::GRAY_TEXT);
        friendName->setVisible(false);
        addChild(friendName, 0, TAG_FRIEND_NAME);
    }
    return true;
}

void VisitorListCell::setModel(const std::shared_ptr<VisitorListModel>& visitor, bool isDown) {
    if (!visitor) return;
    std::shared_ptr<PlayerModel> player = visitor->getPlayer();
    if (!player) player = PlayerModel::createWithInit();
    auto* figure = dynamic_cast<Avatar*>(getChildByTag(TAG_FIGURE));
    const bool down = visitor->getClearStatus() == VisitorListModel::CLEAR_STATUS_DOWN;
    if (figure != nullptr) {
        figure->setModel(player, true);
        figure->setState(3, false);
        figure->setRotation(down ? -90.f : 0.f);
        figure->setPosition(down ? 120.f : 60.f, down ? 70.f : 20.f);
    }
    if (engine::Node* winner = getChildByTag(TAG_WINNER)) {
        winner->setVisible(visitor->getClearStatus() == VisitorListModel::CLEAR_STATUS_CLEARED);
    }
    if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(TAG_NAME))) name->setString(player->getName());
    if (auto* score = dynamic_cast<MoneyPanel*>(getChildByTag(TAG_SCORE))) score->setMoney(visitor->getScore());
    if (auto* floor = dynamic_cast<engine::Label*>(getChildByTag(TAG_FLOOR))) {
        floor->setString(RankingListCell::floorText(isDown, visitor->getFloor(), visitor->getLevel()));
    }
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(TAG_FRIEND_PICTURE));
    auto* friendName = dynamic_cast<engine::Label*>(getChildByTag(TAG_FRIEND_NAME));
    if (picture != nullptr) {
        picture->setTexture(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER));
        FriendPictureRequest::scaleToWidth(picture, 51.f);
        picture->setVisible(false);
    }
    if (friendName != nullptr) {
        friendName->setString("");
        friendName->setVisible(false);
    }
    FriendPictureRequest::cancel(this, TAG_LOADER, expectedUrl_);
    if (player->getSocialId().empty()) return;
    std::shared_ptr<FriendModel> buddy = SocialManager::getInstance()->getMyGameFriendCache(player->getSocialId());
    if (!buddy) return;
    if (picture != nullptr) {
        picture->setVisible(true);
        FriendPictureRequest::start(this, TAG_LOADER, expectedUrl_, picture, buddy->getThumbnailPathWithSuffix(), 51.f);
    }
    if (friendName != nullptr) {
        friendName->setString(buddy->getName());
        friendName->setVisible(true);
    }
}

}  // namespace tovra
