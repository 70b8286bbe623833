// The status percentages: multiply's single-precision rounding and calculateMul's descending,
// truncating steps.
#include <gtest/gtest.h>

#include "rules/StatusCalculator.h"

namespace {

using tovra::StatusCalculator;

TEST(StatusCalculatorTest, MultiplyRoundsTheSinglePrecisionProductUp) {
    struct Case {
        int value, percent, expected;
    };
    const Case cases[] = {
        {100, 120, 121},  // the float 1.2 lies above 1.2
        {120, 110, 132}, {100, 100, 100}, {0, 100, 1}, {1, 50, 1}, {-20, 100, 1},
        {100, 0, 1},      {99999999, 100, 100000000},  // float rounding of the value itself
        {2000000000, 1000, 2147483647},                // beyond int saturates
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusCalculator::multiply(c.value, c.percent), c.expected) << c.value << " x " << c.percent;
    }
}

TEST(StatusCalculatorTest, CalculateMulAppliesLargestFirstAndTruncates) {
    struct Case {
        int base;
        std::vector<int> rates;
        int expected;
    };
    const Case cases[] = {
        {100, {110, 120}, 132}, {100, {120, 110}, 132}, {100, {101, 101, 150}, 152},
        {100, {120, 150}, 180}, {100, {}, 100},         {7, {}, 7},
        {100, {50, 99}, 49},  // 99 first: 99, then 49
    };
    for (const Case& c : cases) EXPECT_EQ(StatusCalculator::calculateMul(c.base, c.rates), c.expected);
}

}  // namespace
