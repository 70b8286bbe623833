// The server-corrected clock of the player-data store and the daily reload it decides.
#include <gtest/gtest.h>

#include <string>

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"

namespace tovra {
namespace {

// Pins the wall clock, hands the store a server time, then reads back the corrected time or the
// reload decision. Offset, reload time and uid live in a singleton that outlasts a test, so
// TearDown resets them.
class UserDataClock : public ::testing::Test {
protected:
    void SetUp() override { StateManager::getInstance()->setScene(nullptr); }  // no title scene
    void TearDown() override {
        platform::testing::clearWallClock();
        // Must follow clearWallClock: now() then gives real time, so the stored offset returns to
        // zero.
        m()->updateTimestampDifference(static_cast<unsigned>(platform::now()));
        m()->updateReloadTimestamp(0);
        m()->setUid("u1");
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
};

TEST_F(UserDataClock, TheDifferenceToTheServerMovesNow) {
    platform::testing::setWallClock(1700000000);
    m()->updateTimestampDifference(1700000000);
    EXPECT_EQ(m()->getCurrentTimestamp(), 1700000000);
    m()->updateTimestampDifference(1700000090);
    EXPECT_EQ(m()->getCurrentTimestamp(), 1700000090);
    platform::testing::setWallClock(1700000010);
    // The 90 second offset stays while the wall clock advances 10, hence 100.
    EXPECT_EQ(m()->getCurrentTimestamp(), 1700000100);
}

TEST_F(UserDataClock, AReloadIsDueOnceTheGameDayChangedSpreadByUid) {
    // Midnight in UTC+9 of some day.
    const long midnight = 19675L * 86400 - 32400;
    struct Case {
        const char* name;
        long reload;
        long now;
        const char* uid;
        bool due;
    };
    // Uid 1234 delays the reload to four minutes past midnight: at 180 seconds it is not due, at
    // 600 it is. A reload time of 0 is never due, even on a new day.
    const Case cases[] = {
        {"within five minutes", 1000000, 1000200, "1234", false},
        {"never signed in", 0, midnight + 3600, "1234", false},
        {"same game day", midnight + 60, midnight + 7200, "1234", false},
        {"00:10 past the spread of 4", midnight - 600, midnight + 600, "1234", true},
        {"00:03 before the spread", midnight - 600, midnight + 180, "1234", false},
        {"unreadable uid spreads to 0", midnight - 600, midnight + 30, "abc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::setWallClock(c.now);
        // Server time equal to the pinned clock gives offset zero, so shouldReload judges exactly
        // c.now.
        m()->updateTimestampDifference(static_cast<unsigned>(c.now));
        m()->updateReloadTimestamp(c.reload);
        m()->setUid(c.uid);
        EXPECT_EQ(m()->shouldReload(), c.due);
    }
}

}  // namespace
}  // namespace tovra
