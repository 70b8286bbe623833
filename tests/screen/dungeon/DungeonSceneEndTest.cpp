// The goal and the end of a run in the dungeon scene: the goal's offer by floor and tower, the
// end request and the routing of its failures, the result dialogs in their order, the golden
// ticket sharing and the return to the tower's home scene.
#include <gtest/gtest.h>

#include "app/TitleScene.h"
#include "master/sample/SampleMasterData.h"
#include "screen/dungeon/ConfirmSharingDialog.h"
#include "screen/dungeon/DungeonRewardDialog.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/dungeon/GoResultDialog.h"
#include "screen/dungeon/GoUpstairsDialog.h"
#include "screen/dungeon/MagicCircleEscapeDialog.h"
#include "screen/home/HomeScene.h"
#include "screen/home/OtherTowerRankingState.h"
#include "store/UserDefaultKeys.h"
#include "tests/screen/dungeon/RoomEventFixture.h"
#include "view/Room.h"

namespace dungeon_scene_test {
namespace {

using K = tovra::UserDefaultKeys;

class DungeonSceneEnd : public RoomEventFixture {
protected:
    template <class T>
    static T* runningScene() { return dynamic_cast<T*>(StateManager::getInstance()->getScene()); }
    // Frames until the scene is of type T, tapping away the request sender's error dialogs.
    template <class T>
    void waitForScene(int frameBudget = 900) {
        for (int i = 0; i < frameBudget && !runningScene<T>(); ++i) {
            if (dialogShown()) {
                pump([] { return false; }, 30);
                engine::testing::tap(engine::Vec2(320, 480));
            }
            pump([] { return false; }, 1);
        }
    }
    static bool atRootOfDungeon() { return StateManager::getInstance()->getDepth() <= 1; }
    int endRequests() const {
        int n = 0;
        for (const auto& request : server.requests()) n += request.action == "dungeon/end";
        return n;
    }
};

TEST_F(DungeonSceneEnd, TheGoalOffersTheWayOnByFloorAndTower) {
    struct Case {
        const char* name;
        tovra::TowerType tower;
        int floor;
        int maxFloor;
        bool roof;
        bool balcony;
        const char* dialog;
        const char* text;  // the dialog's text key, or its looked-up text
    };
    const Case cases[] = {
        {"floor 66 of the central tower", tovra::TOWER_TYPE_CENTRAL, 66, 68, false, false, "tovra::GoUpstairsDialog",
         "txt_next_floor_to_67F"},
        {"floor 67", tovra::TOWER_TYPE_CENTRAL, 67, 68, false, false, "tovra::GoUpstairsDialog", "txt_next_floor_to_68F"},
        {"a third floor", tovra::TOWER_TYPE_PLAYER, 3, 9, false, false, "tovra::MagicCircleEscapeDialog", ""},
        {"a third floor in a balcony", tovra::TOWER_TYPE_PLAYER, 3, 9, false, true, "tovra::GoUpstairsDialog",
         "txt_next_floor"},
        {"an ordinary floor", tovra::TOWER_TYPE_PLAYER, 1, 9, false, false, "tovra::GoUpstairsDialog", "txt_next_floor"},
        {"the last floor without roof", tovra::TOWER_TYPE_PLAYER, 9, 9, false, false, "tovra::GoResultDialog", ""},
        {"the last floor with a roof", tovra::TOWER_TYPE_PLAYER, 9, 9, true, false, "tovra::MagicCircleEscapeDialog", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterRoom(0, "{}", c.tower, "0", 1, c.maxFloor, true);
        d()->setFloorNum(c.floor);
        d()->setIsInBalcony(c.balcony);
        d()->setIsHasRoof(c.roof);
        roomAt(0, 0)->setType(tovra::ROOM_TYPE_GOAL);
        scene->triggerRoomEvent();
        EXPECT_FALSE(scene->getIsInputEnabled());
        ASSERT_FALSE(atRoot());
        EXPECT_EQ(top()->getName(), c.dialog);
        if (auto* up = topAs<tovra::GoUpstairsDialog>()) {
            EXPECT_EQ(up->getTextKey(), c.text);
        }
        // Staying gives input back (and checks the turns).
        if (topAs<tovra::GoUpstairsDialog>()) {
            closeTop(0);
            EXPECT_TRUE(scene->getIsInputEnabled());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneEnd, TheDuelGoalEscapesAfterHalfASecondThenOffersTheGoldenTicket) {
    const auto table = tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_SHARING_PATTERN);
    mastertest::installShared(table, R"({"1": {"id": 1, "item_id": 5010000, "friend_count": 3, "game_text_id": "txt_x"}})");
    enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "0", 1, 3, true);
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    d()->setItems({item("g1", 5010000)});
    scene->eventGoal(tovra::TOWER_TYPE_DUEL, false);
    seconds(0.4f);
    EXPECT_EQ(scene->getCurrentRoom()->getOpacity(), 255);
    seconds(1.5f);
    EXPECT_LT(scene->getCurrentRoom()->getOpacity(), 255);
    auto* confirm = topAs<tovra::ConfirmSharingDialog>();
    ASSERT_NE(confirm, nullptr);
    // Declining ends the run.
    server.queueAnswer("dungeon/end", Answer::errorList("20300102"));
    closeTop(tovra::ConfirmSharingDialog::ANSWER_NO);
    pump([&] { return endRequests() == 1; });
    EXPECT_EQ(endRequests(), 1);
    EXPECT_TRUE(mastertest::sharedMaster()->installJsonData(table, tovra::SampleMasterData::table(tovra::MASTER_SHARING_PATTERN, 0)));
}

TEST_F(DungeonSceneEnd, WithoutTheTicketOrAfterTodaysShareTheEndComesAtOnce) {
    enterRoom(0);
    d()->setItems({});
    post(48);  // the run end\'s golden-ticket step, as the final room posts it
    pump([&] { return endRequests() == 1; });
    EXPECT_EQ(endRequests(), 1);
}

TEST_F(DungeonSceneEnd, EndFailuresAreRoutedByCode) {
    struct Case {
        const char* code;
        bool title;  // else the duel tower's home
        int requests;
        bool forceEndKept;
    };
    const Case cases[] = {
        {"20310001", false, 1, false},
        {"20310002", false, 1, false},
        {"20300102", true, 1, false},
        {"30001", true, 3, true},  // asked again twice, then the title with the end still owed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        enterRoom(0);
        const int before = endRequests();
        for (int i = 0; i < c.requests; ++i) server.queueAnswer("dungeon/end", Answer::errorList(c.code));
        post(13);  // the end of the run, as the retire dialog or the game-over screen posts it on its close
        if (c.title) {
            waitForScene<tovra::TitleScene>();
            auto* sc = StateManager::getInstance()->getScene();
            EXPECT_NE(runningScene<tovra::TitleScene>(), nullptr)
                << (sc ? typeid(*sc).name() : "-") << " " << top()->getName() << " " << endRequests() - before;
        } else {
            waitForScene<tovra::HomeScene>();
            ASSERT_NE(runningScene<tovra::HomeScene>(), nullptr)
                << top()->getName() << " " << lastAction() << " " << endRequests();
        }
        EXPECT_EQ(endRequests() - before, c.requests);
        EXPECT_EQ(settings()->getBoolForKey(K::KEY_FORCE_END_ASYNC, false), c.forceEndKept);
        EXPECT_FALSE(d()->getIsInExpedition() && !c.forceEndKept);
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneEnd, ASecondEndWhileTheMusicPlaysDoesNotRestartIt) {
    enterRoom(0);
    EXPECT_FALSE(scene->getIsGameoverBgmPlaying());
    server.queueAnswer("dungeon/end", Answer::errorList("30001"));
    post(13);  // the end of the run, as the retire dialog or the game-over screen posts it on its close
    frames(1);
    EXPECT_TRUE(scene->getIsGameoverBgmPlaying());
    EXPECT_FALSE(scene->getIsInputEnabled());
}

TEST_F(DungeonSceneEnd, TheOwnTowersResultsStackWithTheClearRewardOnTopThenGoHome) {
    enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "1234");
    ASSERT_TRUE(d()->isMyTower());
    server.queueAnswer("dungeon/end", Answer::json(R"({"coin_ranking":{"rank":3,"ranking_points":5},
        "cleared_rewards":{"cleared":{"type":"gem","value":4},"reached":{"type":"ranking_point","value":9}}})"));
    post(13);  // the end of the run, as the retire dialog or the game-over screen posts it on its close
    pump([] { return topAs<tovra::DungeonRewardDialog>() != nullptr; });
    ASSERT_NE(topAs<tovra::DungeonRewardDialog>(), nullptr);
    EXPECT_FALSE(d()->getIsInExpedition());
    closeTop(1);
    auto* result = topAs<tovra::GameResultDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getRankPoint(), 9);
    EXPECT_EQ(result->getFloorNum(), d()->getFloorNum());
    EXPECT_TRUE(result->getHasCoins());
    closeTop(1);
    seconds(1.5f);
    EXPECT_NE(runningScene<tovra::HomeScene>(), nullptr);
}

TEST_F(DungeonSceneEnd, AnotherPlayersTowerShowsItsRankingAndAFailedTowerInfoLandsHome) {
    enterRoom(0, "{}", tovra::TOWER_TYPE_PLAYER, "777");
    ASSERT_FALSE(d()->isMyTower());
    server.queueAnswer("dungeon/end", Answer::json(R"({"coin_ranking":{"rank":2}})"));
    post(13);  // the end of the run, as the retire dialog or the game-over screen posts it on its close
    pump([] { return topAs<tovra::GameResultDialog>() != nullptr; });
    ASSERT_NE(topAs<tovra::GameResultDialog>(), nullptr);
    closeTop(1);
    auto* ranking = topAs<tovra::OtherTowerRankingState>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getRank(), 2);
    server.queueAnswer("tower/info", Answer::errorList("30001"));
    closeTop(1);
    waitForScene<tovra::HomeScene>();
    auto* home = runningScene<tovra::HomeScene>();
    ASSERT_NE(home, nullptr) << top()->getName() << " " << lastAction();
    EXPECT_EQ(lastAction(), "tower/info");
}

TEST_F(DungeonSceneEnd, AnUnknownTowerTypeStillLeavesForTheOwnHome) {
    enterRoom(0);
    scene->setReturnHomeScene(static_cast<tovra::TowerType>(42), "0");
    seconds(1.5f);
    EXPECT_NE(runningScene<tovra::HomeScene>(), nullptr);
}

}  // namespace
}  // namespace dungeon_scene_test
