// tovra::Room: the objects made of home-field views: room boards (a board text, a party's battle
// record, the guide's letter), the coin shower and a friend's balloon.
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoardTextModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "ui/DefaultLabel.h"
#include "view/Avatar.h"
#include "view/CoinCrowd.h"
#include "view/NoticeBoard.h"
#include "view/Room.h"
#include "view/SocialProfileBalloon.h"

namespace tovra {

namespace {

constexpr int kAvatarReset = 3;

}  // namespace

// Gives the other board methods a bare board to fill. The board carries the event tag, so
// getEnemyEvent returns it and exitEvent takes it off. Null means that there is no art or that the
// board could not be made, and then no tap area is added either.
engine::Node* Room::addRoomBoard() {
    if (!art) return nullptr;
    NoticeBoard* board = NoticeBoard::create(NoticeBoard::BOARD_TYPE_ROOM, nullptr);
    if (board == nullptr) return nullptr;
    board->setPosition(290.f, 170.f);
    board->setScale(0.3f);
    art->addChild(board, EVENT_Z, EVENT_TAG);
    // The area is a child of the art beside the board, not inside it, so the board's scale of 0.3
    // does not shrink it. It has no tag to look it up by.
    if (engine::Node* area = getBoardScreenButton()) art->addChild(area, GUIDE_Z);
    return board;
}

// The text is looked up before any node is made, so an unknown id leaves the room as it was.
void Room::addNoticeBoard(int boardTextId) {
    const std::string message = MasterBoardTextModel::get(boardTextId);
    if (message.empty()) {
        platform::log(platform::Priority::Warn, "room", "no board text %d", boardTextId);
        return;
    }
    auto sender = TemplateModel::create(MasterTextLookup::gameText("txt_from"));
    sender->assign("#1#", MasterTextLookup::gameText(imageType == 4 ? "txt_tower_duel" : "txt_tower_name"));
    // The cast needs no check because addRoomBoard returns either the NoticeBoard it made or null.
    auto* board = static_cast<NoticeBoard*>(addRoomBoard());
    if (board == nullptr) return;
    board->setDataForRoom(sender->toString(), message);
    if (boardTextId == 1 && DungeonManager::getInstance()->getIsTutorialBoardReach() &&
        UserDataManager::getInstance()->isTutorial()) {
        // The finger is a child of the art, so its place is worked out in art coordinates: the
        // board stands at (290, 170), which puts the finger at (445, 285).
        addNaviFinger(board->getPosition() + engine::Vec2(155.f, 115.f));
    }
}

void Room::addPartyBattleBoard(std::shared_ptr<PartyBattleModel> party) {
    if (!party) return;
    engine::Node* board = addRoomBoard();
    if (board == nullptr) return;
    // The player always takes the middle place and the guardians the outer ones. With one guardian
    // the place at x 472 stays empty; with none, only x 328 is filled. addPartyBattle uses the
    // same order.
    const auto guardians = party->getGuardians();
    const std::shared_ptr<PlayerModel> members[] = {guardians.size() > 0 ? guardians[0] : nullptr, party->getPlayer(),
                                                    guardians.size() > 1 ? guardians[1] : nullptr};
    const float xs[] = {184.f, 328.f, 472.f};
    for (int i = 0; i < 3; ++i) {
        if (!members[i]) continue;
        Avatar* avatar = Avatar::create();
        if (avatar == nullptr) continue;
        avatar->setModel(members[i], true);
        avatar->showShadow(false);
        avatar->setState(kAvatarReset, false);
        // This scale multiplies with the board's own 0.3, so an avatar shows at 0.15 in the art.
        // The positions below are board coordinates and shrink the same way.
        avatar->setScale(0.5f);
        avatar->setPosition(xs[i], 500.f);
        board->addChild(avatar, 0, i);
    }
    engine::Sprite* panel = engine::Sprite::create();
    // The sprite has no picture, so the rectangle is what gives it a size. At opacity 32 of 255
    // the avatars at z 0 still show through it.
    panel->setTextureRect(engine::Rect(0.f, 0.f, 460.f, 168.f));
    panel->setColor(engine::Rgb(255, 255, 255));
    panel->setOpacity(32);
    panel->setPosition(320.f, 580.f);
    board->addChild(panel, 10);
    engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    arrow->setPosition(328.f, 700.f);
    arrow->setScale(0.8f);
    arrow->setColor(ColorCode::NOTICE_BOARD_TEXT);
    board->addChild(arrow, 11);
    auto history = TemplateModel::create(MasterTextLookup::gameText("txt_battle_history"));
    history->assign("#1#", party->getBattleCount());
    history->assign("#2#", party->getBattleWins());
    if (DefaultLabel* label = DefaultLabel::create(history->toString(), 30.f)) {
        label->setColor(ColorCode::NOTICE_BOARD_TEXT);
        label->setPosition(328.f, 456.f);
        board->addChild(label, 12);
    }
}

void Room::addDazideveGuideBoard() {
    auto* board = static_cast<NoticeBoard*>(addRoomBoard());
    if (board == nullptr) return;
    board->setDataForRoom(MasterTextLookup::gameText("txt_mail_from_dazideve"),
                          MasterTextLookup::gameText("txt_dazideve_board_text"));
}

// An amount below 1 drops nothing. The crowd has no tag, so exitEvent leaves it alone, and its z
// of 3 draws it over the events at z 2 but under a treasure box at 51.
void Room::dropCoins(int amount) {
    if (amount < 1 || !art) return;
    CoinCrowd* coins = CoinCrowd::create(amount, 95, 700, 0, 0, nullptr);
    if (coins == nullptr) return;
    coins->setPositionY(85.f);
    art->addChild(coins, COIN_Z);
}

void Room::addSocialProfileBalloon(const std::string& userId) {
    if (userId.empty() || !art) return;
    // Without a friend model for this id no balloon appears, and nothing is logged.
    auto friendModel = SocialManager::getInstance()->getMyGameFriendCache(userId);
    if (!friendModel) return;
    SocialProfileBalloon* balloon = SocialProfileBalloon::create(friendModel, 0.f, true);
    if (balloon == nullptr) return;
    // With the anchor at the middle of the lower edge, the position marks the balloon's foot,
    // whatever its height.
    balloon->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    balloon->setPosition(bigTower ? engine::Vec2(385.f, 530.f) : engine::Vec2(385.f, 580.f));
    art->addChild(balloon, GUIDE_Z, BALLOON_TAG);
}

void Room::removeSocialProfileBalloon() {
    auto* balloon = art ? dynamic_cast<SocialProfileBalloon*>(art->getChildByTag(BALLOON_TAG)) : nullptr;
    if (balloon == nullptr) return;
    // The sequence runs on the room, so the removal has to be aimed at the balloon; without
    // onTarget it would remove the room itself. The balloon keeps its tag until the sequence gets
    // there.
    runAction(engine::act::sequence({balloon->getOutAction(0.2f), engine::act::onTarget(balloon, engine::act::removeNode())}));
}

}  // namespace tovra
