/*
 * Pins the date side of Converter: parsing fixed-width date and clock texts, placing a clock time
 * on a given day, formatting, weekdays and relative phrases. The results depend on process-wide
 * state (time zone, game clock, device clock, master texts), so the tests set what they need
 * through scoped helpers or platform::testing before they call Converter. Functions defined in UTC
 * run under several zones and must give the same number, while local ones are expected to differ
 * by zone.
 */
#include "Classes/Util/Converter.h"
#include "UtilTestSupport.h"

#include "platform/base/Clock.h"

#include <gtest/gtest.h>

namespace {

using tovra::Converter;
using utiltest::ScopedGameClock;
using utiltest::ScopedMasterTexts;
using utiltest::ScopedTimeZone;

constexpr std::time_t kJan1At1500Utc = 1704121200;  // 2024-01-01 15:00:00 UTC, Monday; 2024-01-02 00:00 in Tokyo

// UTC date texts must not depend on the device's zone: every case runs under each of these.
const char* const kZones[] = {"UTC", "Asia/Tokyo", "America/New_York"};

// The text must be exactly 19 bytes long. Rejected texts give 0, which is also the correct answer
// for the epoch itself, so a caller cannot tell the two apart by the result.
TEST(ConverterDates, unixTimeFromDateTimeIsUtcInEveryZone)
{
    struct Case { const char* text; std::int64_t expected; };
    const Case cases[] = {
        {"2024-01-01 00:00:00", 1704067200},
        {"1970-01-01 00:00:00", 0},
        {"2024-02-29 23:59:59", 1709251199},
        {"2024-03-10 02:30:00", 1710037800},  // a local time that does not exist in New York
        {"2024-11-03 01:30:00", 1730597400},  // a local time that happens twice in New York
        {"2024-01-01 00:00:0", 0},            // 18 bytes
        {"2024-01-01 00:00:000", 0},          // 20 bytes
        {"", 0},
    };
    for (const char* zone : kZones) {
        const ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            EXPECT_EQ(Converter::getUnixTimeStampFromDateTime(c.text), c.expected) << zone << " " << c.text;
        }
    }
}

// The result is seconds since midnight: 07:30:00 is 7 * 3600 + 30 * 60 = 27000. The hour needs its
// leading zero and the colons must be in their places; 0:0:0:00 has the right eight bytes but the
// wrong layout, so it gives 0.
TEST(ConverterDates, timeOfDayTexts)
{
    struct Case { const char* text; std::int64_t seconds; };
    const Case cases[] = {
        {"07:30:00", 27000}, {"23:59:59", 86399}, {"00:00:00", 0}, {"7:30:00", 0},
        {"07:30:000", 0},    {"07-30-00", 0},     {"0:0:0:00", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Converter::getDayTimeStampIntByRelativeTime(c.text), c.seconds) << c.text;
    }
}

TEST(ConverterDates, globalTimeOfDayStaysOnTheUtcDay)
{
    for (const char* zone : kZones) {
        const ScopedTimeZone tz(zone);
        // Tokyo already has 2 January at this instant, yet the result must stay on 1 January:
        // 1704067200 + 36000 = 1704103200.
        EXPECT_EQ(Converter::getGlobalTimeStampWithRelativeTime(kJan1At1500Utc, "10:00:00"), 1704103200) << zone;
        EXPECT_EQ(Converter::getGlobalTimeStampWithRelativeTime(kJan1At1500Utc, "23:59:59"), 1704153599) << zone;
        // 2024-03-10 12:00 UTC, the day New York moves its clocks forward.
        EXPECT_EQ(Converter::getGlobalTimeStampWithRelativeTime(1710072000, "01:00:00"), 1710032400) << zone;
        // A malformed time gives 0, not midnight of the requested day.
        EXPECT_EQ(Converter::getGlobalTimeStampWithRelativeTime(1710072000, "7:00:00"), 0) << zone;
    }
}

TEST(ConverterDates, localTimeOfDayStaysOnTheLocalDay)
{
    {
        const ScopedTimeZone tz("UTC");
        EXPECT_EQ(Converter::getLocalTimeStampWithRelativeTime(kJan1At1500Utc, "10:00:00"), 1704103200);
    }
    {
        const ScopedTimeZone tz("Asia/Tokyo");  // already 2024-01-02 there
        // 10:00 on 2 January in Tokyo is 01:00 UTC on that date: 1704153600 + 3600 = 1704157200.
        EXPECT_EQ(Converter::getLocalTimeStampWithRelativeTime(kJan1At1500Utc, "10:00:00"), 1704157200);
        EXPECT_EQ(Converter::getLocalTimeStampWithRelativeTime(kJan1At1500Utc, "bad"), 0);
    }
    {
        // 2024-03-10 08:00 EDT: 01:00 that day was still standard time, 12:00 is daylight time.
        const ScopedTimeZone tz("America/New_York");
        EXPECT_EQ(Converter::getLocalTimeStampWithRelativeTime(1710072000, "01:00:00"), 1710050400);
        // Adding 12 hours to local midnight (1710046800) would give 1710090000, which is 13:00
        // daylight time because this day is an hour short. The offset in force at the wanted clock
        // time has to be used.
        EXPECT_EQ(Converter::getLocalTimeStampWithRelativeTime(1710072000, "12:00:00"), 1710086400);
    }
}

TEST(ConverterDates, dateTextsUseTheLocalZone)
{
    // 3723 s is 1 h 2 min 3 s, which gives hour, minute and second different values, so a swapped
    // field shows up in the texts.
    const std::time_t t = kJan1At1500Utc + 3723;  // 16:02:03 UTC
    struct Case { std::string (*format)(std::time_t); const char* utc; const char* tokyo; };
    const Case cases[] = {
        {Converter::getFormattedDateString, "2024/01/01 16:02", "2024/01/02 01:02"},
        {Converter::getFormattedDateStringForTicket, "~01/01 16:02", "~01/02 01:02"},
        {Converter::getFormattedDateStringForPhotoShoot, "2024/01/01", "2024/01/02"},
        {Converter::getFormattedDateStringForPhotoShootFileName, "2024_01_01_16_02_03", "2024_01_02_01_02_03"},
        {Converter::getFormattedDateStringForLimit, "16:02", "01:02"},
        {Converter::getFormattedDateStringForKivoLog, "20240101 160203", "20240102 010203"},
        {Converter::getFormattedDateStringForTDLog, "2024/01/01 16:02:03", "2024/01/02 01:02:03"},
    };
    for (const auto& c : cases) {
        {
            const ScopedTimeZone tz("UTC");
            EXPECT_EQ(c.format(t), c.utc);
        }
        {
            const ScopedTimeZone tz("Asia/Tokyo");
            EXPECT_EQ(c.format(t), c.tokyo);
        }
    }
    // Screenshots an hour apart at the same minute and second get different names.
    const ScopedTimeZone tz("UTC");
    EXPECT_NE(Converter::getFormattedDateStringForPhotoShootFileName(t),
              Converter::getFormattedDateStringForPhotoShootFileName(t + 3600));
    // More than 19 characters is outside what the buffer holds: nothing rather than a cut text.
    EXPECT_EQ(Converter::getStringFromUnixtime(t, "%Y-%m-%d %H:%M:%S %Z"), "");
}

// Sunday counts as 0, as in tm_wday. One instant gives two answers because 15:00 UTC is midnight
// in Tokyo.
TEST(ConverterDates, weekdayOfTheGameTimeInTheLocalZone)
{
    const ScopedGameClock clock(static_cast<std::int32_t>(kJan1At1500Utc));
    {
        const ScopedTimeZone tz("UTC");
        EXPECT_EQ(Converter::getWeekDayValue(), 1);  // Monday
    }
    {
        const ScopedTimeZone tz("Asia/Tokyo");
        EXPECT_EQ(Converter::getWeekDayValue(), 2);  // already Tuesday
    }
}

TEST(ConverterDates, gameClockFallsBackToTheDeviceClock)
{
    const ScopedTimeZone tz("UTC");
    // No ScopedGameClock is alive in this test, so the game time comes from the device clock,
    // pinned here to five days after Monday.
    platform::testing::setWallClock(kJan1At1500Utc + 86400 * 5);  // Saturday
    EXPECT_EQ(tovra::GameClock::now(), kJan1At1500Utc + 86400 * 5);
    EXPECT_EQ(Converter::getWeekDayValue(), 6);
    // The pinned clock is global and has no scoped helper here. The checks above are EXPECTs,
    // which do not leave the test early, so this line is reached even if they fail.
    platform::testing::clearWallClock();
}

// GoogleTest builds a new fixture object for each test, so the clock and the texts are set again
// before each body runs. The #1# in a text marks where the number goes.
class RelativePhrases : public ::testing::Test {
protected:
    // A fixed present keeps the boundary cases exact; with a running clock, 59 s ago could turn
    // into 60 s before the call.
    static constexpr std::int32_t kNow = 1700000000;
    ScopedGameClock m_clock{kNow};
    ScopedMasterTexts m_texts{{
        {"txt_more_days_ago", "over #1# days ago"},
        {"txt_less_minute_ago", "under #1# min"},
        {"txt_minutes_ago", "#1# min ago"},
        {"txt_hours_ago", "#1# h ago"},
        {"txt_days_ago", "#1# d ago"},
        {"txt_end_at_minute", "ends in #1# min"},
        {"txt_end_at_hour", "ends in #1# h"},
        {"txt_end_at_day", "ends in #1# d"},
        {"txt_show_period_time", "#1#h"},
        {"txt_show_period_minute", "#1#m"},
        {"txt_weekday_0", "Sun"}, {"txt_weekday_1", "Mon"}, {"txt_weekday_2", "Tue"},
        {"txt_weekday_3", "Wed"}, {"txt_weekday_4", "Thu"}, {"txt_weekday_5", "Fri"},
        {"txt_weekday_6", "Sat"}, {"txt_weekday_separator", "/"},
    }};
};

// Units round down and change at 60, 3600 and 86400 s, so 86399 s is still 23 h. Exactly seven
// days is still given in days; one second more switches to the "over" phrase.
TEST_F(RelativePhrases, timestampAgo)
{
    struct Case { std::int64_t secondsAgo; const char* text; };
    const Case cases[] = {
        {59, "under 1 min"},      {60, "1 min ago"},      {3599, "59 min ago"},  {3600, "1 h ago"},
        {86399, "23 h ago"},      {86400, "1 d ago"},     {604800, "7 d ago"},   {604801, "over 7 days ago"},
        {0, "under 1 min"},       {-500, "under 1 min"},  // a future time
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Converter::getTimestampAgo(kNow - c.secondsAgo), c.text) << c.secondsAgo;
    }
}

TEST_F(RelativePhrases, eventEndAndPeriods)
{
    // Unlike the "ago" phrases, this has no wording for less than a minute: 59 s left reads as 0
    // min, and so does an end already past, rather than a negative number.
    struct Case { std::int64_t secondsLeft; const char* text; };
    const Case ends[] = {
        {59, "ends in 0 min"}, {-10, "ends in 0 min"}, {3599, "ends in 59 min"}, {3600, "ends in 1 h"},
        {86399, "ends in 23 h"}, {86400, "ends in 1 d"}, {200000, "ends in 2 d"},
    };
    for (const auto& c : ends) {
        EXPECT_EQ(Converter::getEventByString(kNow + c.secondsLeft), c.text) << c.secondsLeft;
    }
    // Here secondsLeft is a plain length, not an offset from kNow. Hours do not roll over into
    // days: 90061 s is 25 h, 1 min and 1 s, giving 25h1m. Leftover seconds are dropped, and a zero
    // minute part is left out, as at 3659.
    const Case periods[] = {
        {-5, "under 1 min"}, {59, "under 1 min"}, {60, "1m"},     {3599, "59m"},
        {3600, "1h"},        {3659, "1h"},        {3660, "1h1m"}, {90061, "25h1m"},
    };
    for (const auto& c : periods) {
        EXPECT_EQ(Converter::getTimestampBetween(c.secondsLeft), c.text) << c.secondsLeft;
    }
}

TEST_F(RelativePhrases, weekdayNamesRunMondayToSunday)
{
    // Bit n selects txt_weekday_n, so Sunday is bit 0 but is written last: bits 0 and 6 give
    // Sat/Sun.
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b1000001), "Sat/Sun");
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b0111110), "Mon/Tue/Wed/Thu/Fri");
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b0000100), "Tue");
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0), "");
    // Bit 7 matches no weekday and adds nothing, not even a separator.
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0x80), "");
}

TEST(ConverterTexts, withoutMasterDataPhrasesAreEmpty)
{
    // This test does not use the fixture's texts, and the reset drops any source still set, so
    // lookups find nothing.
    tovra::MasterTextLookup::resetSource();
    EXPECT_EQ(Converter::getTimestampBetween(10), "");
    // The tag, including both # signs, becomes an empty name, while the text after it is kept.
    EXPECT_EQ(Converter::convertMasterIdToName("#item_id:5#!"), "!");
}

}  // namespace
