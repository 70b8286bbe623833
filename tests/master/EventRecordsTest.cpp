// Event records and sessions: daily guerrilla windows across midnight, weekday runs, guerrilla
// end times and the combination of an own window with a required event.
#include <gtest/gtest.h>

#include "master/MasterEventModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterEventModel;

// Checks how MasterEventModel decides whether an event is open and when it ends. The fixture
// installs two small tables, daily windows in event_span and weekday masks, date bounds and
// required events in event, and the tests ask the model about chosen instants. Time reaches the
// model both as an argument and through a scoped game clock, so tests that read an end time from
// an event row set the clock to the instant they ask about. The last test passes two windows in as
// bare numbers.
constexpr std::int32_t kWed0100Utc = 1704243600;  // 2024-01-03 01:00:00 UTC, a Wednesday
constexpr std::int32_t kDay = 86400;

class EventRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An event finds its window through event_span_group_id, which is matched with group_id
        // and not with the row id: event 2 names group 8 and so runs from 10:00 to 12:00.
        mastertest::installShared("event_span", R"({
            "1": {"id": 1, "group_id": 7, "start_time": "22:00:00", "end_time": "02:00:00"},
            "2": {"id": 2, "group_id": 8, "start_time": "10:00:00", "end_time": "12:00:00"},
            "3": {"id": 3, "group_id": 9, "start_time": "05:00:00", "end_time": "05:00:00"}})");
        // Weekday 62 is 0111110 in binary, five open days with both end bits clear, while 127 sets
        // all seven. Row 4 runs from second 50 to second 400 of the epoch, which lets the tests
        // below use small numbers.
        mastertest::installShared("event", R"({
            "1": {"id": 1, "weekday": 62, "start_time": "2024-01-01 00:00:00", "end_time": "2024-02-01 00:00:00"},
            "2": {"id": 2, "weekday": 127, "event_span_group_id": 8,
                  "start_time": "2024-01-01 00:00:00", "end_time": "2024-02-01 00:00:00"},
            "3": {"id": 3, "weekday": 127},
            "4": {"id": 4, "weekday": 127, "start_time": "1970-01-01 00:00:50", "end_time": "1970-01-01 00:06:40"},
            "5": {"id": 5, "weekday": 127, "required_event_id": 3},
            "6": {"id": 6, "weekday": 127, "required_event_id": 3, "tower_drama_id": 2}})");
    }
};

TEST_F(EventRecordsTest, DailyWindowsCrossMidnightWithExclusiveBounds)
{
    struct Case {
        std::int32_t now;
        const char* start;
        const char* end;
        bool inside;
    } cases[] = {
        {kWed0100Utc, "22:00:00", "02:00:00", true},
        {kWed0100Utc + 3600, "22:00:00", "02:00:00", false},        // 02:00:00 exactly
        {kWed0100Utc + 21 * 3600, "22:00:00", "02:00:00", false},   // 22:00:00 exactly
        {kWed0100Utc + 21 * 3600 + 1, "22:00:00", "02:00:00", true},
        {kWed0100Utc + 4 * 3600, "05:00:00", "05:00:00", false},    // no duration
        {kWed0100Utc + 4 * 3600 + 1, "05:00:00", "05:00:00", false},
    };
    for (const auto& c : cases) {
        std::int32_t windowStart = 0;
        std::int32_t windowEnd = 0;
        EXPECT_EQ(MasterEventModel::isInGurerrilaBetween(c.now, windowStart, windowEnd, c.start, c.end), c.inside)
            << c.now << " " << c.start << "-" << c.end;
    }
    // At 01:00 the window in force opened the evening before, so its start has to move back a day:
    // three hours earlier is 22:00 on 2 January.
    std::int32_t windowStart = 0;
    std::int32_t windowEnd = 0;
    MasterEventModel::isInGurerrilaBetween(kWed0100Utc, windowStart, windowEnd, "22:00:00", "02:00:00");
    EXPECT_EQ(windowStart, kWed0100Utc - 3 * 3600) << "22:00 of the previous day";
    EXPECT_EQ(windowEnd, kWed0100Utc + 3600);
}

TEST_F(EventRecordsTest, WeekdayRunEndsOnItsLastOpenDayInLocalTime)
{
    // The run ends at local midnight, so the result depends on the zone. 1704250800 is 03:00 UTC
    // but noon in Tokyo, and Friday ends there nine hours before it ends in UTC.
    utiltest::ScopedTimeZone tokyo("Asia/Tokyo");
    const std::int32_t wednesdayNoon = 1704250800;
    {
        utiltest::ScopedGameClock clock(wednesdayNoon);
        const auto event = MasterEventModel::create(1);
        EXPECT_TRUE(MasterEventModel::isInSession(wednesdayNoon, event));
        EXPECT_EQ(event->getActualEndTime(), 1704466799) << "Friday 23:59:59 in Tokyo";
    }
    {
        const std::int32_t saturdayNoon = 1704510000;
        utiltest::ScopedGameClock clock(saturdayNoon);
        EXPECT_FALSE(MasterEventModel::isInSession(saturdayNoon, MasterEventModel::create(1)));
    }
}

TEST_F(EventRecordsTest, GuerrillaEventEndsWithItsWindow)
{
    const std::int32_t at1500 = 1704294000;  // 2024-01-03 15:00 UTC
    const std::int32_t at1100 = at1500 - 4 * 3600;
    const auto event = MasterEventModel::create(2);
    {
        utiltest::ScopedGameClock clock(at1500);
        // The end of today's window is still reported once it has passed, not tomorrow's, so the
        // value can lie in the past, here by three hours.
        EXPECT_EQ(event->getActualEndTime(), 1704283200) << "12:00 UTC, the window already ended";
        EXPECT_FALSE(MasterEventModel::isInSession(at1500, event));
    }
    {
        utiltest::ScopedGameClock clock(at1100);
        EXPECT_EQ(event->getActualEndTime(), 1704283200);
        EXPECT_TRUE(MasterEventModel::isInSession(at1100, event));
        EXPECT_TRUE(event->isGuerrillaOnTime(at1100));
    }
}

TEST_F(EventRecordsTest, OpenBoundsAndRequiredEvents)
{
    const auto open = MasterEventModel::create(3);
    EXPECT_FALSE(open->isOpened(kWed0100Utc));
    // For an event without dates isOpened says no while isInSession says yes, so one cannot stand
    // in for the other.
    EXPECT_TRUE(MasterEventModel::isInSession(kWed0100Utc, open));
    EXPECT_TRUE(MasterEventModel::isInSession(500, 0, 0, 0));
    // With no required event the own end comes back unchanged although 500 is past 200, so a
    // non-zero end does not prove that the session is running.
    EXPECT_EQ(MasterEventModel::getEndTimeFromSession(500, 100, 200, 0), 200);
    EXPECT_EQ(MasterEventModel::create(42)->getId(), 0) << "no row";
    EXPECT_EQ(MasterEventModel::getByRequiredEventId(3)->getId(), 5);
    EXPECT_EQ(MasterEventModel::getByRequiredEventId(99), nullptr);
    EXPECT_EQ(MasterEventModel::getAll().size(), 6u);
    {
        utiltest::ScopedGameClock clock(150);
        EXPECT_EQ(MasterEventModel::getEndTimeFromSession(150, 100, 300, 4), 400);
        EXPECT_TRUE(MasterEventModel::isInSession(150, 100, 300, 4));
    }
    {
        utiltest::ScopedGameClock clock(350);
        EXPECT_EQ(MasterEventModel::getEndTimeFromSession(350, 100, 300, 4), 400) << "only the event holds";
        EXPECT_EQ(MasterEventModel::getEndTimeFromSession(350, 0, 0, 4), 400);
    }
    {
        utiltest::ScopedGameClock clock(450);
        EXPECT_EQ(MasterEventModel::getEndTimeFromSession(450, 100, 300, 4), 0) << "neither holds";
        EXPECT_FALSE(MasterEventModel::isInSession(450, 100, 300, 4));
    }
}

TEST_F(EventRecordsTest, TwoWindowsCombine)
{
    // Overlapping windows count as one and give the later end; disjoint ones give the end of the
    // window that holds now, or 0 if neither does. At 150, 100-300 with 200-400 gives 400, but
    // 100-200 with 300-400 gives 200.
    struct Case {
        std::int32_t now, s1, e1, s2, e2, expected;
    } cases[] = {
        {150, 100, 300, 50, 400, 400},   // nested
        {150, 100, 300, 200, 400, 400},  // overlapping
        {150, 100, 0, 50, 400, 400},     // an open end gives the other end
        {150, 100, 300, 0, 0, 300},
        {50, 100, 200, 300, 400, 0},     // disjoint, before both
        {150, 100, 200, 300, 400, 200},  // disjoint, in the first
        {350, 100, 200, 300, 400, 400},  // disjoint, in the second
        {450, 100, 200, 300, 400, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterEventModel::getEndTimeFromSession(c.now, c.s1, c.e1, c.s2, c.e2), c.expected)
            << c.now << " [" << c.s1 << "," << c.e1 << ") [" << c.s2 << "," << c.e2 << ")";
    }
}

}  // namespace
