// The own tower's visit limit schedules the tower-admission notification on the activity (the
// Java stand-in records the calls); other towers leave the notifications alone. A game
// environment that switches push notifications off cancels both scheduled notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace {

class VisitLimitNotificationTest : public jvmtest::BridgeHost {
protected:
    // The faked clock and the test cipher outlive the test object, so both are dropped here; that
    // is why each test installs the cipher again.
    void TearDown() override {
        platform::testing::clearWallClock();
        tovra::CipherSettings::clear();
        BridgeHost::TearDown();
    }
};

TEST_F(VisitLimitNotificationTest, OnlyTheOwnTowerSchedulesNotificationTwo) {
    mastertest::useTestCipher();  // earlier tests of this program may have cleared the cipher
    mastertest::installShared("game_text", R"({"txt_unlock_mytower_admission_limit":
        {"id": "txt_unlock_mytower_admission_limit", "text_ja": "Open again"}})");
    mastertest::installShared("tower_config", R"({
        "1": {"id": 1, "priority": 1, "tower_type": 1, "my_tower": true, "revisit_limit_count": 3}})");
    tovra::testing::useUserDataFolder();
    auto* m = tovra::UserDataManager::getInstance();
    m->init(524288);
    m->reset();
    m->setUid("1234");
    ASSERT_TRUE(m->updateInfos("1234", testsupport::parseJson(R"({"game_environment":{"activation_setting":{"push":true}}})")));
    dispatch::testing::drainMain();
    // Clock and server time are both set to 10000, so a limit at 12000 lies exactly 2000 ahead.
    platform::testing::setWallClock(10000);
    m->updateTimestampDifference(10000);
    jvmtest::clearCalls();

    // None of these may schedule: an event tower, the tower of user 99, and the own tower at count
    // 2, one below the configured revisit_limit_count of 3.
    m->updateEnterTowerLimit(tovra::TOWER_TYPE_EVENT, "1234", 12000, 5);
    m->updateEnterTowerLimit(tovra::TOWER_TYPE_PLAYER, "99", 12000, 5);
    m->updateEnterTowerLimit(tovra::TOWER_TYPE_PLAYER, "1234", 12000, 2);
    EXPECT_TRUE(jvmtest::callsOf("TovraActivity").empty());

    // Count 3 reaches the limit. The old notification 2 is cancelled before the new one is shown,
    // with a delay of 12000 - 10000 = 2000; the vector comparison fixes that order.
    m->updateEnterTowerLimit(tovra::TOWER_TYPE_PLAYER, "1234", 12000, 3);
    EXPECT_EQ(jvmtest::callsOf("TovraActivity"), (std::vector<std::string>{
                                                      "cancelLocalNotification [2]",
                                                      "showLocalNotification [\"Open again\",2000,2]",
                                                  }));
    // The store keeps the absolute end time, not the delay.
    EXPECT_EQ(m->getMyTowerVisitLimitTime(), 12000);
}

TEST_F(VisitLimitNotificationTest, PushSwitchedOffCancelsWhatIsScheduled) {
    mastertest::useTestCipher();
    tovra::testing::useUserDataFolder();
    auto* m = tovra::UserDataManager::getInstance();
    m->init(524288);
    m->reset();
    m->setUid("1234");
    const std::vector<std::string> cleaned = {"cancelLocalNotification [1]", "cancelLocalNotification [2]"};
    struct Case {
        const char* environment;
        bool applied;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {R"({"activation_setting":{"push":true}})", true, {}},
        {R"({"activation_setting":{"push":false}})", true, cleaned},
        {R"({"activation_setting":{}})", true, cleaned},  // no switch: off
        {"[1]", false, {}},                                // not an environment: nothing stored or done
    };
    // The store is not reset between cases, so "[1]" arrives while push is already off and still
    // must not cancel again.
    for (const Case& c : cases) {
        jvmtest::clearCalls();
        EXPECT_EQ(m->updateInfos("1234", testsupport::parseJson(std::string(R"({"game_environment":)") +
                                                                c.environment + "}")),
                  c.applied)
            << c.environment;
        dispatch::testing::drainMain();
        EXPECT_EQ(jvmtest::callsOf("TovraActivity"), c.calls) << c.environment;
    }
    // An answer without the block leaves the notifications alone.
    jvmtest::clearCalls();
    ASSERT_TRUE(m->updateInfos("1234", testsupport::parseJson(R"({"user_info":[]})")));
    dispatch::testing::drainMain();
    EXPECT_TRUE(jvmtest::callsOf("TovraActivity").empty());
}

}  // namespace
