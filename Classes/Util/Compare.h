#pragma once
// tovra::Compare: comparators of numeric id texts and the game day. The game day is fixed at
// UTC+9 whatever the device's zone: it runs from 15:00 UTC to 15:00 UTC.

#include <cstdint>
#include <string_view>

namespace tovra {

class Compare {
public:
    Compare() = delete;

    // Seconds added to a unix time to reach the game day's zone (UTC+9).
    static constexpr std::int64_t kGameDayOffset = 32400;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    // Ascending and descending order of texts by their leading decimal ints.
    static bool numberStringAsc(std::string_view a, std::string_view b);
    static bool numberStringDesc(std::string_view a, std::string_view b);

    // The number of the game day holding the time.
    static unsigned int getDayIndex(std::uint32_t time)
    {
        return static_cast<unsigned int>((static_cast<std::uint64_t>(time) + kGameDayOffset) / kSecondsPerDay);
    }
    static bool isSameDay(std::uint32_t a, std::uint32_t b) { return getDayIndex(a) == getDayIndex(b); }
};

}  // namespace tovra
