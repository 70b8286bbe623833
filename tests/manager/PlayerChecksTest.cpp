// The small checks of the player-data store: the daily reload on the title scene, the last uid
// written from another thread, the own tower's visit limit, the item-capacity purchase and the
// Base64 form of an image file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "tests/support/PlainTitleRoot.h"
#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/EngineTesting.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/TempDir.h"

namespace tovra {
namespace {

// Checks small rules of the player-data store, each under a clock, scene, master table or file the
// test controls. Every test starts with the store opened anew for uid 1234, and tear-down puts
// back the clock, the reload time and the scene, which live in shared objects. Tests that depend
// on time set the wall clock and the store's timestamp difference to the same value, so that the
// store's time is exactly that value.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class PlayerChecks : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("1234");
    }
    void TearDown() override {
        platform::testing::clearWallClock();
        // This has to follow the clearing above: platform::now() then gives the real time again,
        // and the store's clock agrees with it.
        m()->updateTimestampDifference(static_cast<unsigned>(platform::now()));
        m()->updateReloadTimestamp(0);
        StateManager::getInstance()->setScene(nullptr);
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static void apply(const std::string& answer) {
        // On a refused answer the assertion leaves this helper at once, so the queue is not
        // drained.
        ASSERT_TRUE(m()->updateInfos("1234", testsupport::parseJson(answer)));
        dispatch::testing::drainMain();
    }
};

TEST_F(PlayerChecks, NoReloadOnTheTitleScene) {
    // The start of a day at UTC+9, as 32400 seconds are nine hours. The last reload lies ten
    // minutes before it and the current time ten minutes after, so a new day has begun in between.
    const long midnight = 19675L * 86400 - 32400;
    platform::testing::setWallClock(midnight + 600);
    m()->updateTimestampDifference(static_cast<unsigned>(midnight + 600));
    m()->updateReloadTimestamp(midnight - 600);
    StateManager::getInstance()->setScene(nullptr);
    EXPECT_TRUE(m()->shouldReload());
    engine::testing::resetDirector();
    test_support::usePlainTitleRoot();
    auto* title = TitleScene::createScene();
    engine::testing::setRunningScene(title);
    // Only the running scene has changed since the check above, so the title scene alone turns the
    // answer to false.
    EXPECT_FALSE(m()->shouldReload());
    engine::testing::resetDirector();
}

TEST_F(PlayerChecks, TheLastUidLandsOnTheMainThread) {
    EXPECT_EQ(m()->getLastUid(), "");
    // The thread has ended before the next check, so the value is still empty because the main
    // queue has not run, not because the thread was slow.
    std::thread([] { m()->setLastUid("77"); }).join();
    EXPECT_EQ(m()->getLastUid(), "");  // not before the main queue ran
    dispatch::testing::drainMain();
    EXPECT_EQ(m()->getLastUid(), "77");
}

TEST_F(PlayerChecks, TheOwnTowerVisitLimit) {
    // Only the row marked my_tower sets the limit, here 3. If row 2 with its limit of 1 were used,
    // the case with a chain of 2 would already be blocked.
    mastertest::installShared("tower_config", R"({
        "1": {"id": 1, "priority": 1, "tower_type": 1, "my_tower": true, "revisit_limit_count": 3},
        "2": {"id": 2, "priority": 1, "tower_type": 1, "my_tower": false, "revisit_limit_count": 1}})");
    platform::testing::setWallClock(10000);
    m()->updateTimestampDifference(10000);
    struct Case {
        const char* name;
        TowerType type;
        const char* owner;
        std::uint64_t coolTime;
        int chain;
        int limitAfter;
    };
    // The last case meets every condition: player tower, own uid, cool time still ahead, chain of
    // at least 3. Each case before it breaks just one of them, and a cool time equal to the
    // current 10000 counts as passed.
    const std::vector<Case> cases = {
        {"another player's tower", TOWER_TYPE_PLAYER, "99", 12000, 5, 0},
        {"an event tower", TOWER_TYPE_EVENT, "1234", 12000, 5, 0},
        {"below the revisit limit", TOWER_TYPE_PLAYER, "1234", 12000, 2, 0},
        {"cool time passed", TOWER_TYPE_PLAYER, "1234", 10000, 3, 0},
        {"own tower at the limit", TOWER_TYPE_PLAYER, "1234", 12000, 3, 12000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that 0 afterwards means no limit was set.
        m()->setMyTowerVisitLimitTime(0);
        m()->updateEnterTowerLimit(c.type, c.owner, c.coolTime, c.chain);
        EXPECT_EQ(m()->getMyTowerVisitLimitTime(), c.limitAfter);
    }
}

TEST_F(PlayerChecks, ItemCapacityPurchases) {
    mastertest::installShared("user_quota_purchase", R"({})");
    apply(R"({"user_info":[)" + upd(R"({"id":"1234","max_item_count":150})") + "]}");
    EXPECT_FALSE(m()->isAvailableItemQuota());  // no purchase row at all
    // The highest limit of the item rows decides: 150 + 50 is not below the 200 of row 1 but is
    // below the 250 of row 2. Row 3 is for another quota; if it counted, its 900 would make the
    // last check true.
    mastertest::installShared("user_quota_purchase", R"({
        "1": {"id": 1, "quota_type": "max_item_count", "unit": 50, "limit": 200},
        "2": {"id": 2, "quota_type": "max_item_count", "unit": 50, "limit": 250},
        "3": {"id": 3, "quota_type": "max_guardian_count", "unit": 10, "limit": 900}})");
    EXPECT_TRUE(m()->isAvailableItemQuota());  // 150 + 50 is below 250
    apply(R"({"user_info":[)" + upd(R"({"id":"1234","max_item_count":200})") + "]}");
    EXPECT_FALSE(m()->isAvailableItemQuota());  // 200 + 50 reaches the last limit
}

TEST_F(PlayerChecks, ImagesAsBase64) {
    testsupport::TempDir dir("tovra-base64");
    // The lengths cover each remainder of three bytes: one byte left over ends in "==", two in
    // "=", none without padding. The last vector gives its length because it starts with a zero
    // byte, which would end a plain C string.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},           {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="},
    };
    int n = 0;
    for (const auto& [bytes, expected] : vectors) {
        const std::string path = dir.path() + "/f" + std::to_string(n++);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before it is read.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(m()->getBase64Image(path), expected);
    }
    // A missing file gives the same empty text as an empty one, so a caller cannot tell them
    // apart.
    EXPECT_EQ(m()->getBase64Image(dir.path() + "/missing.png"), "");
}

}  // namespace
}  // namespace tovra
