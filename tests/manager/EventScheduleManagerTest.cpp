// The event schedule's rules on a pinned clock with the zone set per test: what the schedule
// screen lists, which entry pops up, the news badges against the stored last-view times, the
// invitation character and the parse of bad replies.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/UserDataManager.h"
#include "model/EventScheduleModel.h"
#include "platform/base/Clock.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/manager/ActionTestFixture.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

constexpr long kWed0100Utc = 1704243600;          // 2024-01-03 01:00:00 UTC, a Wednesday
constexpr long kTue1510Utc = 1704208200;          // 2024-01-02 15:10 UTC: Wednesday 00:10 in Tokyo
// One bit per day, seven in all: 1 + 2 + 4 + ... + 64 = 127.
constexpr int kEveryDay = 127;
// The bit number is the weekday counted from Sunday as 0, so Tuesday is 4 and Wednesday 8. Every
// day but Wednesday is 127 - 8 = 119.
constexpr int kTuesday = 1 << 2, kWednesday = 1 << 3;

class EventSchedule : public ::testing::Test {
protected:
    void SetUp() override {
        // Group 5 has one daily window, and kTue1510Utc lies ten minutes into it. No other group
        // has a window.
        mastertest::installShared("event_span", R"({
            "1": {"id": 1, "group_id": 5, "start_time": "15:00:00", "end_time": "15:30:00"}})");
        // Character 12 is the one the invitation test can find; 99 has no record.
        mastertest::installShared("character", R"({"12": {"id": 12, "name": "Sage"}})");
        testing::useUserDataFolder();
        // This also removes the last-view times, so each test starts as if no screen had been
        // opened yet.
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        now(kWed0100Utc);
    }
    void TearDown() override {
        // A null reply empties the manager's list, which would otherwise outlive the test in the
        // singleton.
        manager()->parseResponse(nullptr);
        platform::testing::clearWallClock();
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static EventScheduleManager* manager() { return EventScheduleManager::getInstance(); }
    // Pins the device clock with no difference to the server's.
    static void now(long t) {
        // The clock is pinned before the server time is handed over, so the two agree and the
        // difference comes out as zero.
        platform::testing::setWallClock(t);
        m()->updateTimestampDifference(static_cast<unsigned>(t));
    }
    // An entry listed and open around kWed0100Utc on every day unless the extra members say otherwise.
    static std::string entry(int id, const std::string& extra = "") {
        // The extra members go last on purpose. Some repeat a default name, such as weekday, and
        // the later value has to win. The default span from 1704000000 to 1705000000 encloses
        // kWed0100Utc.
        return "\"e" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) +
               ",\"weekday\":127,\"list_start_time\":\"1704000000\",\"list_end_time\":\"1705000000\","
               "\"event_start_time\":\"1704000000\",\"event_end_time\":\"1705000000\"" +
               (extra.empty() ? "" : "," + extra) + "}";
    }
    static void parse(const std::vector<std::string>& entries, const std::string& tail = "") {
        std::string members;
        for (const auto& e : entries) members += (members.empty() ? "" : ",") + e;
        manager()->parseResponse(testsupport::parseJson("{\"event_schedules\":{" + members + "}" + tail + "}"));
    }
    // The order of the models is kept, so comparing ids checks the sorting as well as the choice.
    static std::vector<int> ids(const EventScheduleManager::Models& models) {
        std::vector<int> out;
        for (const auto& model : models) out.push_back(model->getId());
        return out;
    }
};

TEST_F(EventSchedule, TheParseKeepsObjectMembersInOrderAndBadRepliesLeaveNothing) {
    manager()->parseResponse(testsupport::parseJson(
        R"({"event_schedules":{"b":{"id":9},"a":{"id":3},"n":5,"s":"x","z":{"id":4}},"has_enable_package":true})"));
    // The order is that of the reply, not of the member names, which would put "a" with id 3
    // first. The number and the text are dropped without spoiling the entries around them.
    EXPECT_EQ(ids(manager()->getEventScheduleList()), (std::vector<int>{9, 3, 4}));
    EXPECT_TRUE(manager()->getHasEnablePackage());

    for (const char* bad : {R"({"event_schedules":[{"id":1}],"has_enable_package":1})", R"({"error_list":[]})",
                            R"({"event_schedules":"x"})"}) {
        SCOPED_TRACE(bad);
        // A good list is loaded first, so the empty results below show that the bad reply cleared
        // it.
        parse({entry(1)});
        manager()->parseResponse(testsupport::parseJson(bad));
        EXPECT_TRUE(manager()->getEventScheduleList().empty());
        EXPECT_FALSE(manager()->getHasEnablePackage());
        EXPECT_TRUE(manager()->getVisibleModels().empty());
        EXPECT_EQ(manager()->getPopupModel(), nullptr);
        EXPECT_FALSE(manager()->hasNewEventSchedule());
        EXPECT_FALSE(manager()->showInvitationAvatar());
    }
}

TEST_F(EventSchedule, VisibleEntriesAreSortedByPriorityThenIdAndFollowTheWeekday) {
    // The weekday is taken in local time, so the zone is fixed to keep the test independent of the
    // machine. It is Wednesday here.
    utiltest::ScopedTimeZone zone("UTC");
    parse({entry(1, "\"priority\":3"), entry(2, "\"priority\":9"), entry(5, "\"priority\":9"),
           entry(6, "\"priority\":20,\"weekday\":" + std::to_string(kEveryDay & ~kWednesday)),
           entry(7, "\"priority\":30,\"list_end_time\":\"1704243600\""),  // list ended exactly now
           entry(8, "\"list_start_time\":\"1704243601\"")});              // listed from the next second
    // Entries 5 and 2 share priority 9 and the higher id goes first. The end of the listing is
    // exclusive: entry 7 ends at this very second and is gone. Entry 6 would lead with priority 20
    // but is off on Wednesdays.
    EXPECT_EQ(ids(manager()->getVisibleModels()), (std::vector<int>{5, 2, 1}));
    // The entry hidden on today's weekday still counts as news; the ended one does not.
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 1704000000);
    // An entry is news only if its listing began after the last view; the same second does not
    // count.
    EXPECT_FALSE(manager()->hasNewEventSchedule());  // every listed entry started at the last view
    parse({entry(6, "\"weekday\":" + std::to_string(kEveryDay & ~kWednesday) + ",\"list_start_time\":\"1704000001\""),
           entry(7, "\"list_start_time\":\"1704000001\",\"list_end_time\":\"1704243600\"")});
    EXPECT_TRUE(manager()->getVisibleModels().empty());
    EXPECT_TRUE(manager()->hasNewEventSchedule());
    // Entry 7 alone brings no news, so the true result just before came from entry 6.
    parse({entry(7, "\"list_start_time\":\"1704000001\",\"list_end_time\":\"1704243600\"")});
    EXPECT_FALSE(manager()->hasNewEventSchedule());
}

TEST_F(EventSchedule, AGuerrillaWindowIsUtcWhileTheWeekdayIsLocal) {
    utiltest::ScopedTimeZone zone("Asia/Tokyo");
    now(kTue1510Utc);  // Tuesday by UTC, Wednesday 00:10 in Tokyo
    parse({entry(1, "\"event_span_group_id\":5,\"weekday\":" + std::to_string(kWednesday) + ",\"popup\":true"),
           entry(2, "\"event_span_group_id\":5,\"weekday\":" + std::to_string(kTuesday) + ",\"popup\":true"),
           entry(3, "\"event_span_group_id\":6")});  // a group without windows
    // The clock reads 15:10 in UTC, inside the window, and the weekday is Wednesday in Tokyo. A
    // UTC weekday would pick entry 2, and a local window check at 00:10 would pick nothing. Entry
    // 3 names a group without windows and stays hidden.
    EXPECT_EQ(ids(manager()->getVisibleModels()), (std::vector<int>{1}));
    ASSERT_NE(manager()->getPopupModel(), nullptr);
    EXPECT_EQ(manager()->getPopupModel()->getId(), 1);
    // 25 minutes later it is 00:35 in Tokyo and still Wednesday, so only the closed window can
    // hide entry 1.
    now(kTue1510Utc + 25 * 60);  // 15:35 UTC: the window has closed
    EXPECT_TRUE(manager()->getVisibleModels().empty());
    EXPECT_EQ(manager()->getPopupModel(), nullptr);
    EXPECT_TRUE(manager()->hasNewEventSchedule());  // news ignores windows and weekdays
}

TEST_F(EventSchedule, ThePopupIsDrawnAmongTheTopPriorityOpenEntries) {
    utiltest::ScopedTimeZone zone("UTC");
    // Entries 2 and 4 tie at priority 9 and are the only candidates. Entry 1 is lower, and entries
    // 3 and 5 rank higher but lack the flag or start one second too late.
    parse({entry(1, "\"popup\":true,\"priority\":5"), entry(2, "\"popup\":true,\"priority\":9"),
           entry(3, "\"priority\":50"),  // no popup flag
           entry(4, "\"popup\":true,\"priority\":9"),
           entry(5, "\"popup\":true,\"priority\":99,\"event_start_time\":\"1704243601\"")});  // not started
    // The fixed seed makes the 200 draws repeatable, so the limits below cannot fail by chance
    // from run to run.
    RandomManager::getInstance()->seed(20240103);
    std::map<int, int> drawn;
    // Each call draws again. A caller that needs the same entry twice has to keep the first
    // result.
    for (int i = 0; i < 200; ++i) ++drawn[manager()->getPopupModel()->getId()];
    EXPECT_EQ(drawn.size(), 2u);
    // An even draw gives about 100 each; 60 leaves room for chance but would catch a strong bias.
    EXPECT_GT(drawn[2], 60);
    EXPECT_GT(drawn[4], 60);
    // The same seed draws the same sequence.
    RandomManager::getInstance()->seed(20240103);
    std::map<int, int> again;
    for (int i = 0; i < 200; ++i) ++again[manager()->getPopupModel()->getId()];
    EXPECT_EQ(again, drawn);
}

TEST_F(EventSchedule, NewsFollowsEachLastViewKeyAndTarget) {
    // Targets 1, 2 and 3 belong to the shop, power stone and invitation badges. The three start
    // times differ, so each last-view time below can be placed before, at or after one of them.
    parse({entry(1, "\"notification_target\":1,\"list_start_time\":\"1704100000\""),
           entry(2, "\"notification_target\":2,\"list_start_time\":\"1704200000\""),
           entry(3, "\"notification_target\":3,\"list_start_time\":\"1704000000\"")});
    auto* settings = UserDefaultManager::getInstance();
    // Without stored times every listed entry is news for its own badge.
    EXPECT_TRUE(manager()->hasNewShopEvent());
    EXPECT_TRUE(manager()->hasNewPowerStoneEvent());
    EXPECT_TRUE(manager()->hasNewInvitationEvent());
    EXPECT_TRUE(manager()->hasNewEventSchedule());
    // The shop was viewed in the very second entry 1 began, so its badge goes out. The power stone
    // view is one second before entry 2 began, so that badge stays on.
    settings->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_SHOP, 1704100000);
    settings->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_POWER_STONE, 1704199999);
    settings->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_INVITATION, 1704243600);
    // This lies between the starts of entries 1 and 2, so entry 2 alone is still unseen on the
    // schedule screen.
    settings->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 1704150000);
    EXPECT_FALSE(manager()->hasNewShopEvent());
    EXPECT_TRUE(manager()->hasNewPowerStoneEvent());
    EXPECT_FALSE(manager()->hasNewInvitationEvent());
    EXPECT_TRUE(manager()->hasNewEventSchedule());  // entry 2, whatever its target
    settings->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 1704200000);
    EXPECT_FALSE(manager()->hasNewEventSchedule());
}

TEST_F(EventSchedule, TheInvitationCharacterIsTheFirstOpenEntryNamingOne) {
    parse({entry(1, "\"notification_target\":3,\"action_param\":99"),   // no such character
           entry(2, "\"notification_target\":3,\"action_param\":12,\"event_start_time\":\"1704243601\""),
           entry(3, "\"notification_target\":2,\"action_param\":12"),
           entry(4, "\"notification_target\":3,\"action_param\":12")});
    EXPECT_TRUE(manager()->showInvitationAvatar());
    // Entry 1 names a character without a record, entry 2 has not started and entry 3 has another
    // target, so the search goes on to entry 4.
    EXPECT_EQ(manager()->getInvitationAvatar(), 12);
    parse({entry(1, "\"notification_target\":3,\"action_param\":99")});
    // Showing the invitation takes only an open entry with target 3, whether or not its character
    // exists. Callers can therefore get true here and still receive 0 as the character.
    EXPECT_TRUE(manager()->showInvitationAvatar());
    EXPECT_EQ(manager()->getInvitationAvatar(), 0);
}


class EventScheduleRequest : public testing::ActionFixture {};

TEST_F(EventScheduleRequest, TheListIsReplacedByEachAnswerAndEmptiedByAFailure) {
    auto* schedule = EventScheduleManager::getInstance();
    server.queueAnswer("event_schedule/get",
                       Answer::json(R"({"event_schedules":{"x":{"id":7},"y":{"id":8}},"has_enable_package":true})"));
    // The starting status 99 is neither of the expected results, so a callback that failed to set
    // it would be noticed.
    int calls = 0, status = 99;
    schedule->updateEventScheduleListAsync([&](int s) {
        ++calls;
        status = s;
        EXPECT_EQ(schedule->getEventScheduleList().size(), 2u);  // parsed before the callback
    });
    // The answer arrives later, and the callback writes to locals of this test, so the test keeps
    // pumping until it has run.
    pump([&] { return calls > 0; });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lastAction(), "event_schedule/get");
    EXPECT_EQ(lastBody(), "{}");
    EXPECT_TRUE(schedule->getHasEnablePackage());

    // The manager still holds the two entries of the first answer, so the empty list at the end
    // shows that a failure drops them instead of keeping the old schedule.
    server.queueAnswer("event_schedule/get", Answer::errorList("2222"));
    calls = 0;
    schedule->updateEventScheduleListAsync([&](int s) {
        ++calls;
        status = s;
    });
    // The failure opens an error dialog, which is closed here before the test waits for the
    // callback.
    closeErrorDialog();
    pump([&] { return calls > 0; });
    // The callback receives the server's error code as a number, where success gave 0.
    EXPECT_EQ(status, 2222);
    EXPECT_TRUE(schedule->getEventScheduleList().empty());
    EXPECT_FALSE(schedule->getHasEnablePackage());
}

}  // namespace
}  // namespace tovra
