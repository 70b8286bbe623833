/*
 * Pins number conversion in both directions, the length-bound AtoiFunc parser, and Compare's
 * ordering and game-day rules. Converter's readers are lenient: they skip leading blanks, ignore
 * what follows the number and answer with 0 or a range limit instead of an error. AtoiFunc is
 * strict and reports failure through its return value, yet still writes its value member.
 * Compare's orderings are checked through std::sort, and its day test under several device zones.
 */
#include "Classes/Util/AtoiFunc.h"
#include "Classes/Util/Compare.h"
#include "Classes/Util/Converter.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <random>

namespace {

using tovra::Converter;

// A sign must be followed directly by a digit, so "-" and "+-1" give 0. Unreadable text and a real
// zero look the same to the caller.
TEST(Converter, toIntReadsLikeAStream)
{
    struct Case { const char* text; int expected; };
    // 18446744073709551620 is 2^64 + 4, so an unchecked 64-bit sum would wrap and return 4 instead
    // of INT_MAX.
    const Case cases[] = {
        {"42", 42},          {"  -17x", -17},     {"+8", 8},          {"\t\n 5", 5},
        {"", 0},             {"abc", 0},          {"-", 0},           {"+-1", 0},
        {"12ab", 12},        {"007", 7},          {"3.9", 3},         {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999999999999", INT_MIN},
        // Long digit runs saturate; they must not wrap around 64 bits to a small number.
        {"18446744073709551620", INT_MAX}, {"-18446744073709551620", INT_MIN},
        {"184467440737095516200000", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Converter::toInt(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(Converter::toUnixTime("1704067200"), 1704067200);
    EXPECT_EQ(Converter::toUnixTime(" 12 "), 12);
    EXPECT_EQ(Converter::toUnixTime("x"), 0);
}

// Overflow is clamped to FLT_MAX with the sign kept, not turned into infinity, and the words inf
// and nan do not count as numbers.
TEST(Converter, toFloatReadsDigitsOnly)
{
    struct Case { const char* text; float expected; };
    const Case cases[] = {
        {"1.5", 1.5f}, {" -2.25kg", -2.25f}, {"+.5", 0.5f}, {"1e2", 100.0f}, {"", 0.0f},
        {"inf", 0.0f}, {"nan", 0.0f},        {".", 0.0f},   {"x1", 0.0f},    {"1e999", FLT_MAX},
        {"-1e999", -FLT_MAX}, {"1.e2", 100.0f}, {"2E-1x", 0.2f}, {"7.", 7.0f},
        // An "e" that starts no exponent makes the whole read fail, as in a stream.
        {"1e", 0.0f}, {"2e+", 0.0f}, {"3ex", 0.0f}, {"4E-.5", 0.0f},
    };
    for (const auto& c : cases) {
        // The comparison is exact, so "2E-1x" has to round to the very float that the literal 0.2f
        // gives.
        EXPECT_EQ(Converter::toFloat(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Converter, toStringWritesAsAStream)
{
    EXPECT_EQ(Converter::toString(std::string("as is")), "as is");
    EXPECT_EQ(Converter::toString("literal"), "literal");
    EXPECT_EQ(Converter::toString(-5), "-5");
    EXPECT_EQ(Converter::toString(2.5), "2.5");
    // Default stream formatting keeps six significant digits, so larger doubles lose precision and
    // cannot be read back unchanged.
    EXPECT_EQ(Converter::toString(1234567.0), "1.23457e+06");
    EXPECT_EQ(Converter::toString(7L), "7");
}

TEST(Converter, fastIntegerToStringEqualsTheDecimalForm)
{
    // These values lie around the powers of ten, where the digit count changes, and at the ends of
    // the int range.
    const int fixed[] = {0, 1, 9, 10, 99, 100, 101, 999, 1000, 1001, 99999, 1000000000, -1, -10, -100,
                         INT_MAX, INT_MIN, INT_MIN + 1};
    for (const int v : fixed) {
        EXPECT_EQ(Converter::fastIntegerToString(v), std::to_string(v));
    }
    // The magnitude of INT_MIN does not fit in an int, so negating it first would overflow. The
    // literal pins this case without relying on std::to_string.
    EXPECT_EQ(Converter::fastIntegerToString(INT_MIN), "-2147483648");
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    for (int i = 0; i < 20000; ++i) {
        // Uniform ints nearly all have nine or ten digits. Shifting by 0 to 30 bits shortens them,
        // down to the range -2 to 1 at 30.
        const int v = any(random) >> (i % 31);  // spread over every digit count
        // ASSERT stops at the first mismatch instead of reporting up to 20000 of them.
        ASSERT_EQ(Converter::fastIntegerToString(v), std::to_string(v));
    }
}

// Groups are counted over the digits without the sign, so -100 gets no comma. INT64_MIN has no
// positive counterpart in 64 bits, so the sign cannot be removed by simply negating the value.
TEST(Converter, toMoneyGroupsThousands)
{
    struct Case { std::int64_t value; const char* text; };
    const Case cases[] = {
        {0, "0"},          {100, "100"},         {999, "999"},           {1000, "1,000"},
        {-1000, "-1,000"}, {-1234, "-1,234"},    {1234567, "1,234,567"}, {-100, "-100"},
        {INT64_MAX, "9,223,372,036,854,775,807"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Converter::toMoney(c.value), c.text);
    }
}

// Unlike Converter::toInt, this parser refuses a leading blank or plus sign, and eleven bytes are
// accepted with a minus sign but not as eleven digits.
TEST(AtoiFunc, parsesExactlyTheGivenLength)
{
    struct Case { const char* text; std::size_t length; bool ok; std::int32_t value; };
    // Place values follow from the given length: in "12a4" the 1 counts 1000 and the 2 counts 100,
    // which leaves 1200 when the letter stops the parse. The value means something only if the
    // call returned true.
    const Case cases[] = {
        {"-", 1, false, 0},
        {"12345678901", 11, false, 0},
        {"+5", 2, false, 0},
        {"-42", 3, true, -42},
        {"0000000007", 10, true, 7},
        {"2147483647", 10, true, 2147483647},
        {"-2147483648", 11, true, INT32_MIN},
        {"0", 1, true, 0},
        {"123", 2, true, 12},  // only the given length counts
        {"", 0, false, 0},
        {"12a4", 4, false, 1200},  // the digits before the bad byte, at their place values
        {" 1", 2, false, 0},
        {"1\xB2", 2, false, 10},
        {"--1", 3, false, 0},
    };
    for (const auto& c : cases) {
        tovra::AtoiFunc atoi;
        // The leftover 99 shows that a call overwrites value even when it rejects the text.
        atoi.value = 99;
        EXPECT_EQ(atoi(c.text, c.length), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(atoi.value, c.value) << '"' << c.text << '"';
    }
}

TEST(Compare, numberStringsOrderByValue)
{
    // As plain text "10" would sort before "9". "x" holds no number and counts as 0, which places
    // it between -3 and 9.
    std::vector<std::string> ids = {"10", "9", "x", "-3", "100"};
    std::sort(ids.begin(), ids.end(), tovra::Compare::numberStringAsc);
    EXPECT_EQ(ids, (std::vector<std::string>{"-3", "x", "9", "10", "100"}));
    std::sort(ids.begin(), ids.end(), tovra::Compare::numberStringDesc);
    EXPECT_EQ(ids, (std::vector<std::string>{"100", "10", "9", "x", "-3"}));
}

TEST(Compare, gameDayTurnsAt1500UtcInEveryZone)
{
    const std::uint32_t jan1At1500 = 1704121200;  // 2024-01-01 15:00:00 UTC = 2024-01-02 00:00 UTC+9
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/New_York"}) {
        const utiltest::ScopedTimeZone tz(zone);
        EXPECT_TRUE(tovra::Compare::isSameDay(jan1At1500, jan1At1500 + 86399)) << zone;  // to 14:59:59 next day
        EXPECT_FALSE(tovra::Compare::isSameDay(jan1At1500 - 1, jan1At1500)) << zone;     // 14:59:59 and 15:00:00
        EXPECT_FALSE(tovra::Compare::isSameDay(jan1At1500, jan1At1500 + 86400)) << zone;
    }
    // The day starts at midnight UTC+9: (1704121200 + 32400) / 86400 is exactly 19724, and one
    // second earlier still belongs to day 19723.
    EXPECT_EQ(tovra::Compare::getDayIndex(jan1At1500), 19724u);  // 2024-01-02 counted from 1970-01-01
    EXPECT_EQ(tovra::Compare::getDayIndex(jan1At1500 - 1), 19723u);
    // Computed in 64 bits: near the top of the unsigned range a 32-bit sum would wrap to day 0.
    EXPECT_EQ(tovra::Compare::getDayIndex(UINT32_MAX), 49710u);
}

}  // namespace
