/*
 * Builds a visitor row from shared ranking parts and refills it by looking the children up by tag.
 * init creates the parts once; setModel then writes each visitor's values into the parts it finds
 * and skips those that are absent, so the Tag values are what ties the two together.
 */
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
#include "screen/social/RankingRowParts.h"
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
    RankingRowParts::addPlayerParts(this, 130.f, 0, 128.f, 65.f);
    if (engine::Sprite* winner = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_winner.png"))) {
        winner->setScale(0.5f);
        winner->setPosition(60.f, 25.f);
        addChild(winner, 100, TAG_WINNER);
    }
    // The badge is created under the same two tags that setModel later hands to bindFriend.
    RankingRowParts::addFriendBadge(this, TAG_FRIEND_PICTURE, TAG_FRIEND_NAME);
    return true;
}

void VisitorListCell::setModel(const std::shared_ptr<VisitorListModel>& visitor, bool isDown) {
    if (!visitor) return;
    std::shared_ptr<PlayerModel> player = visitor->getPlayer();
    // A visit without player data gets a freshly initialised model, so the name and social id
    // below can be read without further tests.
    if (!player) player = PlayerModel::createWithInit();
    auto* figure = dynamic_cast<Avatar*>(getChildByTag(TAG_FIGURE));
    // This is about the visitor's result and is independent of isDown, which only affects the
    // floor text: a visitor can lie down in a list whose floors have no "B".
    const bool down = visitor->getClearStatus() == VisitorListModel::CLEAR_STATUS_DOWN;
    if (figure != nullptr) {
        figure->setModel(player, true);
        figure->setState(3, false);
        // Rotation and position are written for standing visitors too, because a reused row may
        // still have its figure turned by -90 degrees at (120, 70) instead of upright at (60, 20).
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
    // Called for each visitor, friend or not, as a reused row may still carry the badge of the
    // previous one. The cell's own expectedUrl_ goes along, so the picture check is kept per row.
    RankingRowParts::bindFriend(this, TAG_FRIEND_PICTURE, TAG_FRIEND_NAME, TAG_LOADER, expectedUrl_,
                                player->getSocialId());
}

}  // namespace tovra
