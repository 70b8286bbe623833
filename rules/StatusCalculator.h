// tovra::StatusCalculator: the percentage arithmetic of statuses. Percentages are integers with
// 100 as neutral. The exact single-precision steps of multiply are part of the game's numbers
// (multiply(100, 120) is 121), so they must not be rearranged. Stateless; any thread.
#pragma once

#include <vector>

namespace tovra {

class StatusCalculator {
public:
    StatusCalculator() = delete;

    // max(1, ceil(value x percent / 100)): percent / 100 in double narrowed to float, value as a
    // float, their float product rounded up.
    static int multiply(int value, int percent);
    // The percentages applied largest first, each step base := base x p / 100 in int arithmetic
    // (truncating); base unchanged for an empty list.
    static int calculateMul(int base, std::vector<int> percentages);
};

}  // namespace tovra
