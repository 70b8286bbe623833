// The room's objects made of home-field views: room boards and their tap area, the battle
// party's board, the coin shower, and a friend's balloon.
#include <gtest/gtest.h>

#include "model/PlayerModel.h"
#include "tests/view/RoomFixture.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/CoinCrowd.h"
#include "view/NoticeBoard.h"

namespace view_test {
namespace {

using tovra::Room;

// Builds single rooms of several types from records and checks what each places on its art: a
// board with its tap area, three avatars, a party board, coins or nothing. room() from the fixture
// creates the room, places it and gives it the model, and the objects are then found by tag, type
// or draw order. Positions are in the art's own coordinates, so onArt() turns them into world
// points before a touch is sent. A tap shows its effect only in the event slot.
class RoomBoardTest : public RoomFixture {
protected:
    static engine::Vec2 onArt(Room* r, float x, float y) { return r->getArt()->convertToWorldSpace({x, y}); }
    // Three wins and two losses give the "5 battles, 3 wins" expected of the board, as battles are
    // the sum of both. The player's name is checked on the middle avatar.
    static const char* party() {
        return R"({"party": {"player": {"user_id": "5", "name": "Kai", "battle_wins": 3, "battle_loses": 2},
                             "guardians": [{"user_id": "6", "name": "G0"}, {"user_id": "7", "name": "G1"}]}})";
    }
};

TEST_F(RoomBoardTest, BoardRoomShowsTheBoardTextWithATapArea) {
    // The label text is built from these entries, with #1# standing for an inserted value.
    texts["txt_from"] = "From #1#";
    texts["txt_tower_name"] = "the tower";
    Room* r = room(record(tovra::ROOM_TYPE_BOARD, {1, 1, 1, 1}, R"({"id": 1})"));
    auto* board = dynamic_cast<tovra::NoticeBoard*>(r->getEnemyEvent());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getPosition(), engine::Vec2(290.f, 170.f));
    EXPECT_FLOAT_EQ(board->getScale(), 0.3f);
    tovra::ScreenButton* area = nullptr;
    for (engine::Node* child : r->getArt()->getChildren()) {
        // The tap area is a separate button on the art and not part of the board, so it is
        // searched for by type.
        if (auto* button = dynamic_cast<tovra::ScreenButton*>(child)) area = button;
    }
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getLocalZOrder(), 53);
    EXPECT_EQ(area->getPosition(), engine::Vec2(404.f, 328.f));
    const engine::Vec2 on = onArt(r, 404.f, 328.f);
    down(on);
    // Press and release are both needed: the button posts its event for a finger lifted on it.
    up(on);
    EXPECT_EQ(event().event, 25);

    Room* missing = room(record(tovra::ROOM_TYPE_BOARD, {1, 1, 1, 1}, R"({"id": 999})"));
    EXPECT_EQ(missing->getEnemyEvent(), nullptr) << "a board text without a row places nothing";
}

TEST_F(RoomBoardTest, BattleRoomsShowTheOpposingParty) {
    // The party is put both into the dungeon manager's current room and into the record of the
    // room being built, so the two agree.
    tovra::DungeonManager::getInstance()->getCurrentRoom()->setData(party());
    Room* battle = room(record(tovra::ROOM_TYPE_BATTLE, {1, 1, 1, 1}, party()));
    engine::Node* holder = battle->getEnemyEvent();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 3u);
    for (int tag = 0; tag < 3; ++tag) {
        auto* avatar = dynamic_cast<tovra::Avatar*>(holder->getChildByTag(tag));
        ASSERT_NE(avatar, nullptr);
        // Tags 0, 1 and 2 give x = -200, 0 and 200: the player stands in the middle with a
        // guardian on each side.
        EXPECT_FLOAT_EQ(avatar->getPositionX(), 200.f * float(tag - 1));
        EXPECT_FLOAT_EQ(avatar->getScale(), 0.7f);
    }
    EXPECT_EQ(static_cast<tovra::Avatar*>(holder->getChildByTag(1))->getModel()->getName(), "Kai");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"se_encounter"});

    texts["txt_battle_history"] = "#1# battles, #2# wins";
    Room* board = room(record(tovra::ROOM_TYPE_BATTLE_COMPANION, {1, 1, 1, 1}, party()));
    auto* notice = dynamic_cast<tovra::NoticeBoard*>(board->getEnemyEvent());
    ASSERT_NE(notice, nullptr);
    bool history = false;
    for (engine::Node* child : notice->getChildren()) {
        // Draw order 12 picks the history line out of the board's labels. The text is compared
        // whole, so both inserted numbers must be right.
        if (auto* label = dynamic_cast<engine::Label*>(child); label != nullptr && child->getLocalZOrder() == 12) {
            history = label->getString() == "5 battles, 3 wins";
        }
    }
    EXPECT_TRUE(history);
    EXPECT_FLOAT_EQ(notice->getChildByTag(0)->getScale(), 0.5f);
    EXPECT_EQ(notice->getChildByTag(2)->getPosition(), engine::Vec2(472.f, 500.f));
}

TEST_F(RoomBoardTest, CoinShowerAndBalloonGuards) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE));
    const size_t before = r->getArt()->getChildrenCount();
    // None of these calls may add or remove a child: no coins, an empty id, an id that is no
    // friend's, and a removal with no balloon present.
    r->dropCoins(0);
    r->addSocialProfileBalloon("");
    r->addSocialProfileBalloon("not-a-friend");
    r->removeSocialProfileBalloon();
    EXPECT_EQ(r->getArt()->getChildrenCount(), before);
    r->dropCoins(30);
    // The 30 coins arrive as one crowd node, so the art gains a single child.
    ASSERT_EQ(r->getArt()->getChildrenCount(), before + 1);
    engine::Node* coins = nullptr;
    for (engine::Node* child : r->getArt()->getChildren()) {
        if (dynamic_cast<tovra::CoinCrowd*>(child) != nullptr) coins = child;
    }
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(coins->getPositionY(), 85.f);
}

}  // namespace
}  // namespace view_test
