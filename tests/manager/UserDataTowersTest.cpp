// The tower, visit, decoration and history queries of the player-data store on a real store fed
// through updateInfos, the coin-barrel task, and the story checks they lean on, over a real
// master store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorEnterModel.h"
#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "model/VisitorSummaryModel.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Blocks of tower records are built as JSON text, applied to the store for user u1 and read back
// through the store's getters and the story manager. upd and del wrap a record as one operation,
// visit fills in a tower's floors, and apply drains the main-thread queue so that tasks started by
// a block have finished before the checks. The story checks combine the installed master rows with
// heights taken from the same store, so the order in which a test applies its blocks decides which
// rows pass. The wall clock is fixed in each test, which makes visit times predictable.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }
std::string del(const std::string& data) { return "{\"operation\":\"delete\",\"data\":" + data + "}"; }

// The tower id is sent as text and the floors as numbers. The own tower is stored under the uid,
// so its records need "u1" here, while getters may ask for it as "0".
std::string visit(int type, const std::string& id, int cleared, int reached) {
    return upd("{\"tower_type\":" + std::to_string(type) + ",\"tower_id\":\"" + id + "\",\"max_cleared_floor\":" +
               std::to_string(cleared) + ",\"max_reached_floor\":" + std::to_string(reached) + "}");
}

// The store, settings and clock override outlive a single test, so SetUp restores the first two
// and TearDown releases the clock.
class UserDataTowers : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are built so that each kind of step occurs when they are walked in id order.
        // Rows 1 and 4 compare the own tower's height with 0 and 6, row 2 needs 3 cleared floors
        // in tower type 3, and row 6 needs 9 cleared in the own tower. Row 7 belongs to tower type
        // 2, so it plays no part in the walk for type 1.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "level": 1, "conditions": 1, "conditions_param": 0, "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "level": 1, "conditions": 3, "conditions_param": 3},
            "3": {"id": 3, "tower_type": 1, "level": 2, "conditions": 2, "conditions_param": 100},
            "4": {"id": 4, "tower_type": 1, "level": 3, "conditions": 1, "conditions_param": 6, "conditions_param2": 1},
            "5": {"id": 5, "tower_type": 1, "level": 4, "conditions": 5, "conditions_param": 0, "conditions_param2": 1},
            "6": {"id": 6, "tower_type": 1, "level": 5, "conditions": 1, "conditions_param": 9},
            "7": {"id": 7, "tower_type": 2, "level": 8, "conditions": 10, "conditions_param": 0}})");
        // Each entry names the scenario that unlocks a feature: the barrel needs number 4 of tower
        // type 1, the books menu number 7 of type 2. The guardian menu is left without an entry on
        // purpose of its check below.
        mastertest::installShared("scenario_event", R"({
            "unlock_coin_barrel": {"id": "unlock_coin_barrel", "tower_type": 1, "target_scenario_id": 4},
            "unlock_menu_books": {"id": "unlock_menu_books", "tower_type": 2, "target_scenario_id": 7}})");
        // Each row is told apart by a different column: row 1 by its block index, row 2 by the
        // dungeon level, which equals the level of scenario 7, and row 3 by its tower id.
        mastertest::installShared("floor_enter", R"({
            "1": {"id": 1, "tower_type": 1, "tower_id": 0, "floor_block_index": 1, "dungeon_level": 0, "enter_coins": 50},
            "2": {"id": 2, "tower_type": 2, "tower_id": 0, "floor_block_index": 0, "dungeon_level": 8, "enter_coins": 7},
            "3": {"id": 3, "tower_type": 5, "tower_id": 12, "floor_block_index": 2, "dungeon_level": 0, "enter_coins": 9}})");
        mastertest::installShared("game_text", R"({"txt_barrel_is_full": {"id": "txt_barrel_is_full", "text_ja": "full"}})");
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("u1");
        // Time stands still unless a test moves it, so visit times can be compared exactly.
        platform::testing::setWallClock(1700000000);
    }
    void TearDown() override { platform::testing::clearWallClock(); }

    static UserDataManager* m() { return UserDataManager::getInstance(); }
    // The queue is drained even when updateInfos returns false; the result is that of updateInfos
    // alone.
    static bool apply(const std::string& answer) {
        const bool ok = m()->updateInfos("u1", testsupport::parseJson(answer));
        dispatch::testing::drainMain();
        return ok;
    }
    // The id given here is what the history later returns as the tower id.
    static std::shared_ptr<PlayerModel> owner(const std::string& id) {
        return PlayerModel::createWithParams("Owner " + id, id, 2);
    }
};

TEST_F(UserDataTowers, HeightsSubstituteTheOwnTowerAndTheTutorialFollows) {
    EXPECT_EQ(m()->getClearedHeight(1, "0"), -1);
    EXPECT_TRUE(m()->isTutorial());
    EXPECT_FALSE(m()->getUserTowerVisitsModel(1, "0"));

    ASSERT_TRUE(apply("{\"user_tower_visits\":[" + visit(1, "u1", 2, 4) + "," + visit(3, "0", 7, 8) + "]}"));
    EXPECT_EQ(m()->getClearedHeight(1, "0"), 2);
    EXPECT_EQ(m()->getClearedHeight(1, "u1"), 2);
    EXPECT_EQ(m()->getReachedHeight(1, "0"), 4);
    EXPECT_EQ(m()->getFloor(1, "0", "max_cleared_floor"), -1);  // no substitution here
    EXPECT_EQ(m()->getFloor(1, "u1", "max_reached_floor"), 4);
    // A record without the asked field reads 0, unlike a missing record, which reads -1.
    EXPECT_EQ(m()->getFloor(1, "u1", "missing"), 0);
    EXPECT_EQ(m()->getClearedHeight(3, "0"), 7);
    // Two cleared floors are not enough to leave the tutorial; the third ends it below. The
    // reached floor is 4 both times, so it is the cleared floor that decides.
    EXPECT_TRUE(m()->isTutorial());
    ASSERT_TRUE(m()->getUserTowerVisitsModel(1, "0"));
    EXPECT_EQ(m()->getUserTowerVisitsModel(1, "0")->getMaxReachedFloor(), 4);
    // A list's look-up answers as the single one for each id, in order: the own tower under the
    // uid, another tower, one without a record, and a type without records.
    const auto listed = m()->getUserTowerVisitsModels(1, {"u1", "none", "0"});
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_TRUE(listed[0] && listed[2]);
    EXPECT_EQ(listed[0]->getMaxClearedFloor(), 2);
    EXPECT_FALSE(listed[1]);
    EXPECT_EQ(listed[2]->getMaxReachedFloor(), 4);
    EXPECT_EQ(m()->getUserTowerVisitsModels(3, {"0"})[0]->getMaxClearedFloor(), 7);
    EXPECT_FALSE(m()->getUserTowerVisitsModels(2, {"0"})[0]);

    ASSERT_TRUE(apply("{\"user_tower_visits\":[" + visit(1, "u1", 3, 4) + "]}"));
    EXPECT_FALSE(m()->isTutorial());
}

TEST_F(UserDataTowers, OwnTowersAndDecorations) {
    // Without a stored record the getter still returns a model, with id "0" and a height of 3, so
    // callers get no null here.
    auto fallback = m()->getUserTowersModel(1, 0);
    EXPECT_EQ(fallback->getCurrentHeight(), 3);
    EXPECT_EQ(fallback->getId(), "0");

    ASSERT_TRUE(apply(R"({"user_towers":[)" +
                      upd(R"({"id":1234,"type":1,"tower_id":0,"max_height":30,"floor_block_ids":[1,2,3,4]})") +
                      R"(], "user_tower_decorations":[)" +
                      upd(R"({"id":1,"floor_block_index":2,"preset_id":3,"picture1":"a.png"})") + "," +
                      upd(R"({"id":2,"floor_block_index":5,"wallpaper":"w"})") + "]}"));
    auto tower = m()->getUserTowersModel(1, 0);
    EXPECT_EQ(tower->getId(), "1234");
    // The height comes from the floor blocks, not from max_height: 4 blocks of 3 floors make 12,
    // while the record's maximum stays 30.
    EXPECT_EQ(tower->getCurrentHeight(), 12);
    EXPECT_EQ(tower->getMaxHeight(), 30);

    EXPECT_EQ(m()->getDecorationModels().size(), 2u);
    // Decorations are looked up by floor_block_index. Index 2 belongs to the record with id 1, so
    // a look-up by id would return the other record and its wallpaper.
    ASSERT_TRUE(m()->getDecorationModel(2));
    EXPECT_EQ(m()->getDecorationModel(2)->getPicture1(), "a.png");
    EXPECT_EQ(m()->getDecorationModel(5)->getWallpaper(), "w");
    EXPECT_FALSE(m()->getDecorationModel(3));
}

TEST_F(UserDataTowers, HistoryKeepsThirtyNewestFirst) {
    // Times are checked relative to this value, so the test does not depend on how the store's
    // timestamp relates to the wall clock.
    const std::int32_t base = m()->getCurrentTimestamp();
    for (int i = 0; i < 30; ++i) {
        // The clock moves before each visit, giving every entry its own time. The last one, t29,
        // lies 29 * 10 = 290 seconds after the start.
        platform::testing::setWallClock(1700000000 + i * 10);
        m()->addUserTowerHistory(owner("t" + std::to_string(i)));
    }
    auto history = m()->getUserTowerHistory();
    ASSERT_EQ(history.size(), 30u);
    EXPECT_EQ(history.front()->getTowerId(), "t29");
    EXPECT_EQ(history.front()->getVisitDatetime(), base + 290);
    EXPECT_EQ(history.back()->getTowerId(), "t0");
    for (const auto& entry : history) {
        ASSERT_TRUE(entry->getPlayer());
        EXPECT_TRUE(entry->getPlayer()->getIsRead());
    }

    // A 31st tower evicts the oldest.
    platform::testing::setWallClock(1700000400);
    m()->addUserTowerHistory(owner("t30"));
    history = m()->getUserTowerHistory();
    ASSERT_EQ(history.size(), 30u);
    EXPECT_EQ(history.front()->getTowerId(), "t30");
    EXPECT_EQ(history.back()->getTowerId(), "t1");

    // Visiting a listed tower again still evicts the oldest, then moves it to the front.
    platform::testing::setWallClock(1700000500);
    m()->addUserTowerHistory(owner("t15"));
    history = m()->getUserTowerHistory();
    // The list held t30 down to t1. Evicting t1 leaves 29, and t15 replaces its own entry instead
    // of adding one, so the list ends at t2.
    ASSERT_EQ(history.size(), 29u);
    EXPECT_EQ(history.front()->getTowerId(), "t15");
    EXPECT_EQ(history.back()->getTowerId(), "t2");

    // A new look of a listed owner keeps its place and time; an unlisted owner changes nothing.
    auto renamed = PlayerModel::createWithParams("New look", "t20", 2);
    // t20 was visited 20 * 10 = 200 seconds after the start, and that time must survive the new
    // name.
    m()->setUserTowerHistory(renamed);
    m()->setUserTowerHistory(owner("stranger"));
    // A null owner adds no entry and evicts none, so the size stays 29.
    m()->addUserTowerHistory(nullptr);
    history = m()->getUserTowerHistory();
    ASSERT_EQ(history.size(), 29u);
    for (const auto& entry : history) {
        if (entry->getTowerId() != "t20") continue;
        EXPECT_EQ(entry->getPlayer()->getName(), "New look");
        EXPECT_EQ(entry->getVisitDatetime(), base + 200);
    }
}

TEST_F(UserDataTowers, EqualVisitTimesKeepTheStoresOrder) {
    // The clock is not moved between these visits, so the three times are equal and sorting by
    // time alone cannot order them.
    for (const char* id : {"a", "b", "c"}) m()->addUserTowerHistory(owner(id));
    const auto history = m()->getUserTowerHistory();
    ASSERT_EQ(history.size(), 3u);
    const auto all = m()->findByType(UserDataManager::BLOCK_USER_TOWER_HISTORY);
    std::vector<std::string> storeOrder;
    const char* key;
    json_t* value;
    // The expected order is read from the store itself instead of assuming a, b, c. The keys
    // belong to the JSON object, so it is held in a variable through the loop and each key is
    // copied into a string.
    json_object_foreach(all.get(), key, value) storeOrder.push_back(key);
    for (std::size_t i = 0; i < history.size(); ++i) EXPECT_EQ(history[i]->getTowerId(), storeOrder[i]);
}

TEST_F(UserDataTowers, CoinsWaitingMakeTheBarrelUnread) {
    // The flag starts as read, so a later change to unread must come from the task that follows
    // the summary block. Zero coins leave it alone; one coin is enough to clear it.
    m()->setCoinBarrelReadFlag(true);
    ASSERT_TRUE(apply("{\"tower_visitor_summary\":[" + upd(R"({"entry_fee_coins":0,"total_visitors":5})") + "]}"));
    EXPECT_FALSE(m()->shouldShowCoinBarrel());
    ASSERT_TRUE(m()->getVisitorSummary());
    EXPECT_EQ(m()->getVisitorSummary()->getTotalVisitors(), 5);

    ASSERT_TRUE(apply("{\"tower_visitor_summary\":[" + upd(R"({"entry_fee_coins":1})") + "]}"));
    EXPECT_TRUE(m()->shouldShowCoinBarrel());

    // A block that deletes the summary leaves no summary for the task to read.
    m()->setCoinBarrelReadFlag(true);
    // The summary is a single record, so an empty delete is enough to remove it. The previous one
    // still held a coin: a task working from that old value would make the barrel unread and fail
    // the last check.
    ASSERT_TRUE(apply("{\"tower_visitor_summary\":[" + del("{}") + "]}"));
    EXPECT_FALSE(m()->getVisitorSummary());
    EXPECT_FALSE(m()->shouldShowCoinBarrel());
}

TEST_F(UserDataTowers, ScenarioNumbersWalkTheRowsUntilOneFails) {
    auto* story = ScenarioManager::getInstance();
    EXPECT_EQ(story->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 0);  // no tower yet: height -1

    // A height of 6 satisfies row 1, which asks for 0. Row 2 looks at tower type 3, which has no
    // record yet, so the walk ends with number 1, short of the 4 the barrel needs.
    ASSERT_TRUE(apply("{\"user_info\":[" + upd(R"({"floor_count":6})") + "]}"));
    EXPECT_EQ(story->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 1);  // stops at row 2
    EXPECT_FALSE(story->checkVisibleCoinBarrel());

    // Three cleared floors meet row 2 exactly, and the height of 6 then meets row 4 exactly, so
    // reaching the limit counts as passing. The own tower has no visit record, which reads as -1
    // cleared and stops the walk at row 6. The result is 4, the last row passed, and the tower
    // level is that row's 3.
    ASSERT_TRUE(apply("{\"user_tower_visits\":[" + visit(3, "0", 3, 3) + "]}"));
    // Rows 3 and 5 are passed over; row 6 (own tower cleared 9) fails.
    EXPECT_EQ(story->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, true), 4);
    EXPECT_EQ(story->getTowerLevel(TOWER_TYPE_PLAYER), 3);
    EXPECT_TRUE(story->checkVisibleCoinBarrel());
    EXPECT_TRUE(story->checkVisibleGuardianMenu());  // no row: always passed

    // Tower type 2 tests the duel tower's cleared height.
    EXPECT_EQ(story->getCurrentScenarioNumber(TOWER_TYPE_UNDERGROUND, false), 0);
    EXPECT_FALSE(story->checkVisibleBooksMenu());
    // Row 7 asks for 0 cleared floors. A missing record reads -1 and fails, while this record with
    // 0 passes, so it is the record's presence that unlocks the books menu.
    ASSERT_TRUE(apply("{\"user_tower_visits\":[" + visit(10, "0", 0, 0) + "]}"));
    EXPECT_EQ(story->getCurrentScenarioNumber(TOWER_TYPE_UNDERGROUND, false), 7);
    EXPECT_TRUE(story->checkVisibleBooksMenu());

    // Floor entries: blocks of three floors, one block below, the story level, event towers by id.
    EXPECT_EQ(story->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0", 6)->getId(), 1);
    EXPECT_EQ(story->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0", 9), nullptr);
    EXPECT_EQ(story->getCurrentFloorEnterModel(TOWER_TYPE_UNDERGROUND, "0", 40)->getId(), 2);
    EXPECT_EQ(story->getCurrentFloorEnterModel(TOWER_TYPE_EVENT, "12", 9)->getId(), 3);
    EXPECT_EQ(story->getCurrentFloorEnterModel(TOWER_TYPE_EVENT, "13", 9), nullptr);
}

}  // namespace
}  // namespace tovra
