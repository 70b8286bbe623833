// The full-coin-barrel notification as the activity receives it: the coin-barrel task of a
// visitor-summary block reschedules or cancels notification 1 from the barrel's room, the own
// tower's entry fee and the story, over a real player-data store and a real master store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace {

using jvmtest::callsOf;
using tovra::UserDataManager;

// Feeds server-style JSON into the player-data store and checks which notification calls reach the
// activity. The fixture installs the master rows for story, entry fee and notification text;
// applySummary then sends the barrel size and the summary block, and drains the main queue so that
// the resulting calls are recorded before a test looks. Three outcomes are told apart: cancel and
// show again, cancel only, and no call at all. The store and the master tables carry over within a
// test, so each case sets its inputs anew.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class CoinBarrelNotificationTest : public jvmtest::BridgeHost {
protected:
    // The base set-up comes first because it provides the host the rest relies on. Clearing the
    // calls comes last, so whatever the preparation sent to the activity doesn't count in a test.
    void SetUp() override {
        BridgeHost::SetUp();
        tovra::testing::useUserDataFolder();
        tovra::UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("barrel-1");
        mastertest::installShared("scenario", R"({"1": {"id": 1, "tower_type": 1, "conditions": 1,
                                                 "conditions_param": 0, "conditions_param2": 1}})");
        mastertest::installShared("game_text",
                                  R"({"txt_barrel_is_full": {"id": "txt_barrel_is_full", "text_ja": "The barrel is full"}})");
        unlockAt(1);
        enterCoins(50);
        jvmtest::clearCalls();
    }

    static UserDataManager* m() { return UserDataManager::getInstance(); }
    // Sets which scenario opens the barrel. Only scenario 1 is installed in SetUp, so a target of
    // 1 leaves the barrel open and a target of 2 keeps it locked.
    static void unlockAt(int scenario) {
        mastertest::installShared("scenario_event", R"({"unlock_coin_barrel": {"id": "unlock_coin_barrel",
            "tower_type": 1, "target_scenario_id": )" + std::to_string(scenario) + "}}");
    }
    // Installs the single entry-fee row again with a new price, which lets a case change how fast
    // the barrel fills.
    static void enterCoins(int coins) {
        mastertest::installShared("floor_enter", R"({"1": {"id": 1, "tower_type": 1, "tower_id": 0,
            "floor_block_index": 1, "dungeon_level": 0, "enter_coins": )" + std::to_string(coins) + "}}");
    }
    // The player's barrel and tower, push notifications on, and a summary block.
    static void applySummary(const std::string& operation, int maxCoins = 1000) {
        const std::string answer = R"({"user_info": [)" +
                                   upd(R"({"floor_count": 6, "max_barrel_coins": )" + std::to_string(maxCoins) + "}") +
                                   R"(], "game_environment": {"activation_setting": {"push": true}},
                                      "tower_visitor_summary": [)" + operation + "]}";
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its
        // own expectations may fail as well after a rejected update.
        ASSERT_TRUE(m()->updateInfos("barrel-1", testsupport::parseJson(answer)));
        // The notification work runs from the main queue; without draining it, the record would be
        // compared too early.
        dispatch::testing::drainMain();
    }
};

TEST_F(CoinBarrelNotificationTest, RoomAndFeeGiveTheDelay) {
    // 600 coins of room, 100 / 10 coins per 7200 s: 60 periods.
    applySummary(upd(R"({"entry_fee_coins": 400})"));
    // 60 periods of 7200 s make 432000 s, the delay passed as the second argument; the last
    // argument is the notification's number. The order matters: the old notification is cancelled
    // before the new one is set under the same number.
    EXPECT_EQ(callsOf("TovraActivity"), (std::vector<std::string>{
                                            "cancelLocalNotification [1]",
                                            "showLocalNotification [\"The barrel is full\",432000,1]",
                                        }));
}

TEST_F(CoinBarrelNotificationTest, WhatLeavesTheNotificationAloneAndWhatCancelsIt) {
    struct Case {
        const char* what;
        int unlockScenario, enterCoins, maxCoins;
        std::string operation;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> cancelled = {"cancelLocalNotification [1]"};
    // The barrel holds 400 coins in the update rows. With a maximum of 405 the room is 5, less
    // than the 10 gained per period, so nothing is called; with a maximum of 400 there is no room
    // at all, and the notification is cancelled.
    const Case cases[] = {
        {"a fee of 4 gains nothing per period", 1, 4, 1000, upd(R"({"entry_fee_coins": 400})"), {}},
        {"less than a period of room", 1, 50, 405, upd(R"({"entry_fee_coins": 400})"), {}},
        {"the barrel before the story unlocks it", 2, 50, 1000, upd(R"({"entry_fee_coins": 400})"), cancelled},
        {"a full barrel", 1, 50, 400, upd(R"({"entry_fee_coins": 400})"), cancelled},
        {"a summary the block deleted", 1, 50, 1000, R"({"operation": "delete", "data": {}})", cancelled},
    };
    for (const Case& c : cases) {
        unlockAt(c.unlockScenario);
        enterCoins(c.enterCoins);
        // Cleared after the master rows are changed and before the update, so only the calls this
        // case's summary causes are compared.
        jvmtest::clearCalls();
        applySummary(c.operation, c.maxCoins);
        EXPECT_EQ(callsOf("TovraActivity"), c.calls) << c.what;
    }

    // No entry row for the tower's height: nothing is rescheduled either.
    mastertest::installShared("floor_enter", "{}");
    jvmtest::clearCalls();
    applySummary(upd(R"({"entry_fee_coins": 400})"));
    // An empty record rules out a cancel too, so a notification set earlier would stay as it is.
    EXPECT_TRUE(callsOf("TovraActivity").empty());
}

}  // namespace
