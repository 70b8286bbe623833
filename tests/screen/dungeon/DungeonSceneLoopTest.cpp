// The dungeon scene's per-frame handling of global events: the table's codes, out of turns,
// going upstairs through the server, the board zoom's guard, the screens opened from the floor
// and the battle-tower continue.
#include <gtest/gtest.h>

#include "ui/MessageDialog.h"

#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/GameOverState.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "master/MasterTowerConfigModel.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "ui/MoneyPanel.h"
#include "view/Room.h"
#include "tests/support/JsonHelpers.h"
#include "tests/screen/dungeon/RoomEventFixture.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

class DungeonSceneLoop : public RoomEventFixture {
protected:
    tovra::MoneyPanel* coinPanel() const {
        return dynamic_cast<tovra::MoneyPanel*>(scene->getHeader()->getChildByTag(tovra::DungeonScene::TAG_COIN_PANEL));
    }
};

TEST_F(DungeonSceneLoop, TheCoinCountUpMovesThePanelOnly) {
    enterRoom(0);
    const int shown = scene->getShownCoins();
    post(39, 100);  // the counter's count-up, as a reward screen posts it
    frames(1);
    EXPECT_EQ(mailbox().event, 0);
    seconds(2.f);
    EXPECT_EQ(scene->getShownCoins(), shown);
    EXPECT_EQ(coinPanel()->getCurrent(), shown + 100);
    // A real change of the run's coins counts to the real value.
    d()->setCoins(shown + 7);
    seconds(2.f);
    EXPECT_EQ(scene->getShownCoins(), shown + 7);
    EXPECT_EQ(coinPanel()->getCurrent(), shown + 7);
}

TEST_F(DungeonSceneLoop, CodesOutsideTheTableStayInTheMailbox) {
    enterRoom(0);
    for (int code : {1, 2, 7, 20, 33, 99}) {
        post(code, 5);  // codes no button of the floor posts
        frames(2);
        EXPECT_EQ(mailbox().event, code);
        EXPECT_EQ(mailbox().value, 5);
    }
    tovra::EventManager::getInstance()->clear();
}

TEST_F(DungeonSceneLoop, OutOfTurnsOffersTheContinueAndGivingUpEndsInGameOver) {
    enterRoom(0);
    const int zeroCount = d()->getTurnZeroCount();
    post(4);  // the scene's own turn check at an arrival
    frames(1);
    EXPECT_EQ(d()->getTurnZeroCount(), zeroCount + 1);
    EXPECT_FALSE(scene->getIsInputEnabled());
    ASSERT_NE(topAs<tovra::ContinueDialog>(), nullptr);
    closeTop(tovra::ContinueDialog::ANSWER_REFUSED);
    auto* gameOver = topAs<tovra::GameOverState>();
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver->getType(), tovra::GameOverState::GAME_OVER_TYPE_TURN);
}

TEST_F(DungeonSceneLoop, ABoughtContinueRunsTheRoomEventAgain) {
    enterRoom(13, "{}");
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_UNNAMED_13);
    post(4);  // the scene's own turn check at an arrival
    frames(1);
    closeTop(tovra::ContinueDialog::ANSWER_TURNS_ADDED);
    EXPECT_TRUE(atRoot());
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    EXPECT_TRUE(scene->getIsInputEnabled());
}

TEST_F(DungeonSceneLoop, ArrivalAtZeroTurnsChecksTheRoomKind) {
    struct Case {
        int turns;
        int type;
        bool balcony;
        bool continueOffered;
    };
    const Case cases[] = {
        {0, 0, false, true},
        {-1, 0, false, false},  // a negative count runs the room's event
        {0, 3, false, false},   // a priority room fights at 0 turns
        {0, 0, true, false},    // so does a balcony
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.turns << "/" << c.type << "/" << c.balcony);
        enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
        roomAt(0, 0)->setType(static_cast<tovra::RoomType>(c.type));
        roomAt(0, 0)->setData(R"({"monster_ids": [1]})");
        d()->setTurn(c.turns);
        d()->setIsInBalcony(c.balcony);
        post(23);  // the step's arrival, as the room's move posts it
        frames(2);
        EXPECT_EQ(topAs<tovra::ContinueDialog>() != nullptr, c.continueOffered);
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneLoop, GoingUpFromTheThirdFloorSynchronisesThenWarps) {
    enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "1", 1, 9);
    // Up to floor 3 inside the block, without a request.
    for (int i = 0; i < 2; ++i) {
        int status = 99;
        d()->goUpstairsAsync([&](int s) { status = s; });
        pump([&] { return status != 99; });
        ASSERT_EQ(status, 0);
    }
    ASSERT_EQ(d()->getFloorNum(), 3);

    // A failed synchronisation gives input back and stays.
    server.clearRequests();
    server.queueAnswer("dungeon/next", Answer::errorList("30001"));
    post(14);  // the go-upstairs dialog's close
    frames(1);
    EXPECT_FALSE(scene->getIsInputEnabled());
    closeErrorDialog();
    pump([&] { return scene->getIsInputEnabled(); });
    EXPECT_TRUE(scene->getIsInputEnabled());
    EXPECT_EQ(d()->getFloorNum(), 3);
    ASSERT_EQ(lastAction(), "dungeon/next");
    auto body = testsupport::parseJson(server.requests().back().body);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_floor")), 4);
    EXPECT_STREQ(json_string_value(json_object_get(body.get(), "signature")), "s1");
    EXPECT_TRUE(json_is_array(json_object_get(body.get(), "floors")));

    // A good answer: the warp to the balcony above the block.
    server.queueAnswer("dungeon/next", Answer::json(R"({"signature":"s2","balcony": [{"type": "item"}],"floors":[
        {"width": 3, "height": 3, "rooms": [{"type": "item"}]},
        {"width": 3, "height": 3, "rooms": [{"type": "item"}]},
        {"width": 3, "height": 3, "rooms": [{"type": "boss"}]}]})"));
    post(14);  // the go-upstairs dialog's close
    pump([&] { return d()->getIsInBalcony(); });
    EXPECT_TRUE(d()->getIsInBalcony());
    seconds(4.f);
    EXPECT_EQ(scene->getLockCount(), 0);
}

TEST_F(DungeonSceneLoop, TheFloorsScreensNeedInputAndTheEquipmentNoDuel) {
    enterRoom(0);
    ASSERT_TRUE(test_support::tap(scene, 31));  // the inventory button
    EXPECT_NE(topAs<tovra::ItemListState>(), nullptr);
    while (!atRoot()) closeTop(1);

    scene->setIsInputEnabled(false);
    for (int code : {31, 32, 30, 25}) {
        post(code);  // a tap of the footer, the allies or the board already in the mailbox as input went off
        frames(1);
        EXPECT_EQ(mailbox().event, 0) << code;  // taken and dropped
        EXPECT_TRUE(atRoot()) << code;
    }
    scene->setIsInputEnabled(true);
    ASSERT_TRUE(test_support::tap(scene, 32));  // the equipment button
    EXPECT_NE(topAs<tovra::EquipmentState>(), nullptr);
    while (!atRoot()) closeTop(1);

    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    ASSERT_TRUE(test_support::tap(scene, 32));
    EXPECT_TRUE(atRoot());
    d()->setTowerType(tovra::TOWER_TYPE_PLAYER);
    expectLocksReturned();
}

TEST_F(DungeonSceneLoop, ABoardTapWhileTheZoomRunsIsIgnored) {
    enterRoom(tovra::ROOM_TYPE_BOARD, R"({"id": 1})");
    ASSERT_TRUE(test_support::tap(scene, tovra::Room::EVENT_BOARD));  // the board
    frames(1);
    EXPECT_EQ(scene->getLockCount(), 1);
    post(25);  // a second board tap already in the mailbox as the zoom locked the screen
    frames(1);
    EXPECT_EQ(scene->getLockCount(), 1);
    seconds(1.5f);
    EXPECT_EQ(scene->getLockCount(), 0);
    EXPECT_FALSE(scene->getIsInputEnabled());
    ASSERT_TRUE(test_support::tap(scene, tovra::Room::EVENT_BOARD));  // the zoom's close
    seconds(1.5f);
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneLoop, TheBattleTowerContinueGoesBackToTheStartWithFiveTurns) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 5, 2, 0);
    ASSERT_NE(enter(), nullptr);
    frames(2);
    const int turns = d()->getTurn();
    post(21);  // the battle tower's continue, as its dialog's close posts it
    frames(1);
    EXPECT_EQ(d()->getPlayerX(), 1);
    EXPECT_EQ(d()->getPlayerY(), 4);
    EXPECT_EQ(d()->getTurn(), turns + 5);
    EXPECT_EQ(scene->getRoomZOrder(), 4);
    seconds(2.f);
    EXPECT_EQ(scene->getCurrentRoom()->getParent(), scene);
}

TEST_F(DungeonSceneLoop, TryGameOverIsAtOnceInTheDuelTowerOnlyAFrameLaterElsewhere) {
    enterRoom(0);
    scene->tryGameOver();
    EXPECT_TRUE(atRoot());
    frames(1);
    EXPECT_NE(topAs<tovra::GameOverState>(), nullptr);
    while (!atRoot()) closeTop(1);
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    scene->tryGameOver();
    EXPECT_NE(topAs<tovra::GameOverState>(), nullptr);
    d()->setTowerType(tovra::TOWER_TYPE_PLAYER);
}

}  // namespace
}  // namespace dungeon_scene_test

namespace dungeon_scene_test {
namespace {

TEST_F(DungeonSceneLoop, TheRoomsButtonsOpenTheirScreens) {
    struct Case {
        int code;
        int roomType;
        const char* data;
        const char* top;  // "" for the floor itself
        bool tapped;      // the room's own button is tapped; otherwise the code is posted
    };
    // The met player's detail glass shows after the meeting's own steps, the magic circle in a
    // goal room, and 19 is no room's: those codes are posted as the glass, the circle or a
    // screen's close posts them.
    const Case cases[] = {
        {24, 5, R"({"level": 3, "player": {"user_id": "9", "name": "Met"}})", "tovra::EquipmentState", false},
        {55, 27, R"({"current": {"pre_game_text_id": "txt_grave"}})", "tovra::MessageDialog", true},
        {55, 27, "{}", "", true},  // no stone text
        {55, 27, R"({"current": {}})", "", true},
        {12, 13, "{}", "", false},  // the room's event again: a spent event room empties
        {19, 0, "{}", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (c.tapped) {
            enterRoom(c.roomType, c.data, tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
            ASSERT_TRUE(test_support::tap(scene, c.code));
        } else {
            enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "1", 1, 3, true);
            roomAt(0, 0)->setType(static_cast<tovra::RoomType>(c.roomType));
            roomAt(0, 0)->setData(c.data);
            post(c.code);
        }
        frames(1);
        EXPECT_EQ(mailbox().event, 0);
        EXPECT_EQ(atRoot() ? std::string() : top()->getName(), c.top);
        if (c.code == 12) {
            EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneLoop, AMetPlayerJoinsTheAlliesFromTheMeeting) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_AVATAR);
    openFloor(3, 1, 0, 0);
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_MEET);
    ASSERT_NE(enter(), nullptr);
    frames(1);
    auto* meeting = topAs<tovra::MeetsAvatarState>();
    ASSERT_NE(meeting, nullptr);
    EXPECT_TRUE(meeting->getIsAlly());
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(meeting, tovra::MeetsAvatarState::EVENT_TOGETHER));
    seconds(2.f);  // the hop, the join, then the party message
    ASSERT_NE(topAs<tovra::MessageDialog>(), nullptr);
    EXPECT_EQ(d()->getAlliesNum(), 1);
    EXPECT_TRUE(d()->isExistAlly(tovra::ALLY_INDEX_LEFT));
    EXPECT_EQ(mailbox().event, 0);  // 15 taken: the figure joins on the left
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    closeTop(0);
    frames(1);
    EXPECT_TRUE(atRoot());
    seconds(1.f);
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
