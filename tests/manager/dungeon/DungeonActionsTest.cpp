// The run's server actions against the loopback game server: the exact bodies of start, next,
// retry and porter, the run they leave, failures that leave the run as it was, and the two
// resumes of actions the server finished while the process was away.
#include <string>

#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "model/FloorModel.h"
#include "model/UserItemModel.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultKeys.h"
#include "tests/manager/ActionTestFixture.h"
#include "manager/BattleManager.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/manager/dungeon/RunActionFixture.h"

namespace tovra {
namespace {

using K = UserDefaultKeys;

TEST_F(DungeonActions, StartSendsTheEntryAndSetsUpTheRun) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    EXPECT_EQ(server.requests().back().target, "/game_client/api/dungeon/start");
    for (const auto& [name, value] : std::vector<std::pair<const char*, long long>>{
             {"tower_type", 3}, {"tower_floor", 1}, {"tower_level", 1}, {"potion_count", 2}, {"paying_coins", 100},
             {"paying_gems", 0}, {"enter_level", 1}}) {
        EXPECT_EQ(json_integer_value(member(name)), value) << name;
    }
    EXPECT_STREQ(json_string_value(member("tower_id")), "0");
    EXPECT_TRUE(json_is_array(member("equipments")) || json_is_object(member("equipments")));

    EXPECT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getFloorNum(), 1);
    EXPECT_EQ(d()->getFloorMaxNum(), 9);
    EXPECT_EQ(d()->getFloorNextSyncNum(), 4);
    EXPECT_EQ(d()->getTurn(), 30);
    EXPECT_EQ(d()->getPotions(), 2);
    EXPECT_EQ(d()->getSignature(), "s1");
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true));
    EXPECT_EQ(store()->getIntegerForKey(K::KEY_IN_EXPENDITION, 0), 1);  // saved at once
    const auto cache = testsupport::parseJson(store()->getStringForKey(K::KEY_ENTER_TOWER_PARAMS, ""));
    EXPECT_EQ(json_integer_value(json_object_get(cache.get(), "max_floor")), 9);
    EXPECT_STREQ(json_string_value(json_object_get(cache.get(), "other_player_model")), "");
}

TEST_F(DungeonActions, AStartThatFailsSetsUpNoRun) {
    // An answer without floors: -1, no run, and the request counts as still open.
    EXPECT_EQ(start(Answer::json(R"({"signature":"s"})")), -1);
    EXPECT_FALSE(d()->getIsInExpedition());
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false));
    // A server code: no run, the request is done.
    server.queueAnswer("dungeon/start", Answer::errorList("20001"));
    int status = 99;
    d()->startAsync(TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 0, 0, 0, 1, "", {}, nullptr, 1, [&](int s, int) { status = s; });
    closeErrorDialog();
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 20001);
    EXPECT_FALSE(d()->getIsInExpedition());
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true));
}

TEST_F(DungeonActions, ClimbingSynchronisesEachBlockThenGoesToTheBalcony) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    // Floors 1 and 2 are climbed locally.
    server.clearRequests();
    EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
    EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
    EXPECT_EQ(d()->getFloorNum(), 3);
    EXPECT_EQ(d()->getTurn(), 40);  // + 5 per floor
    EXPECT_EQ(server.requestCount(), 0u);

    // A failed synchronisation changes nothing.
    server.queueAnswer("dungeon/next", Answer::json(R"({"floors":[]})"));
    EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), -1);
    EXPECT_EQ(d()->getFloorNum(), 3);
    EXPECT_EQ(d()->getFloorNextSyncNum(), 4);
    EXPECT_FALSE(d()->getIgnoreDungeonTime());

    server.queueAnswer("dungeon/next", Answer::json(kNextAnswer));
    EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
    EXPECT_EQ(json_integer_value(member("tower_floor")), 4);
    EXPECT_EQ(json_integer_value(member("after_coins")), 0);
    EXPECT_STREQ(json_string_value(member("signature")), "s1");
    EXPECT_TRUE(json_is_array(member("floors")));
    EXPECT_EQ(member("roof"), nullptr);  // no roof: no member
    EXPECT_TRUE(d()->getIsInBalcony());
    EXPECT_EQ(d()->getFloorNextSyncNum(), 7);
    EXPECT_EQ(d()->getSignature(), "s2");

    // From the balcony to floor 4 without a request.
    server.clearRequests();
    EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
    EXPECT_EQ(d()->getFloorNum(), 4);
    EXPECT_FALSE(d()->getIsInBalcony());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DungeonActions, RetryAndPorterBodies) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    for (const auto& [kind, type] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(run([kind = kind](auto cb) { d()->retryAsync(5, kind, cb); }), 0);
        EXPECT_EQ(json_integer_value(member("retry_type")), type) << kind;
        EXPECT_EQ(json_integer_value(member("paying_gems")), 5);
        EXPECT_FALSE(d()->isInContinueRequest());
    }
    // Kind 1 with one enemy has no follower members.
    auto* battle = BattleManager::getInstance();
    battle->init(BattleManager::Party{dungeontest::makePlayer("1", {.hp = 150}), nullptr, nullptr},
                 {dungeontest::makeEnemy({.hp = 90})}, 2, 0);
    const auto boss = testsupport::parseJson(d()->createBossContinueData());
    EXPECT_STREQ(json_string_value(json_object_get(boss.get(), "type")), "boss");
    EXPECT_EQ(json_object_get(boss.get(), "boss_follower_hp_1"), nullptr);
    EXPECT_EQ(json_object_get(boss.get(), "boss_follower_hp_2"), nullptr);
    EXPECT_EQ(json_integer_value(json_object_get(boss.get(), "boss_hp")), 90);
    EXPECT_EQ(json_integer_value(json_object_get(boss.get(), "my_hp")), 150);
    battle->clear();
    // A failed retry keeps the continue request recorded.
    server.queueAnswer("dungeon/retry", Answer::errorList("30001"));
    int status = 99;
    d()->retryAsync(5, 0, [&](int s) { status = s; });
    closeErrorDialog();
    pump([&] { return status != 99; });
    EXPECT_TRUE(d()->isInContinueRequest());

    // Porter with none chosen: "[]" and every carried item stays.
    EXPECT_EQ(run([](auto cb) { d()->porterAsync(0, {}, cb); }), 0);
    EXPECT_EQ(json_array_size(member("porter_items")), 0u);
    EXPECT_TRUE(json_is_array(member("porter_items")));
    EXPECT_EQ(json_array_size(member("current_items")), 2u);
    // One potion sent home.
    const auto potion = d()->getItems().front();
    EXPECT_EQ(run([potion](auto cb) { d()->porterAsync(3, {potion}, cb); }), 0);
    EXPECT_EQ(json_array_size(member("porter_items")), 1u);
    EXPECT_EQ(json_array_size(member("current_items")), 1u);
    EXPECT_EQ(d()->getItems().size(), 1u);
}

TEST_F(DungeonActions, TheStartCacheFinishesAnInterruptedStartOnce) {
    // A start whose answer never built a run: the entry parameters stay stored and the
    // request counts as open, as after a process killed while it was out.
    ASSERT_EQ(start(Answer::json("{}"), 1), -1);
    const std::string params = store()->getStringForKey(K::KEY_ENTER_TOWER_PARAMS, "");
    ASSERT_TRUE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false));

    d()->tryResumeFromEnterTowerCache(testsupport::parseJson(kStartAnswer));
    EXPECT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getFloorNum(), 1);
    EXPECT_EQ(d()->getPotions(), 1);
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true));

    // Parameters of the duel tower are not applied; the flag is cleared all the same.
    d()->setIsInExpedition(false);
    auto duel = testsupport::parseJson(params);
    json_object_set_new(duel.get(), "tower_type", json_integer(TOWER_TYPE_DUEL));
    store()->setStringForKey(K::KEY_ENTER_TOWER_PARAMS, testsupport::dumpJson(duel));
    store()->setBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true);
    d()->tryResumeFromEnterTowerCache(testsupport::parseJson(kStartAnswer));
    EXPECT_FALSE(d()->getIsInExpedition());
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true));
}

}  // namespace
}  // namespace tovra
