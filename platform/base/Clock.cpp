/*
 * Supplies wall-clock time from the system clock or from a pinned value held in one atomic.
 * Seconds are derived from the millisecond reading, so both follow the same override.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace platform {

namespace {
// INT64_MIN means "not pinned"; a single atomic keeps the override race-free across threads.
constexpr int64_t kUnpinned = INT64_MIN;
std::atomic<int64_t> g_pinnedMillis{kUnpinned};

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Division truncates toward zero, so times before 1970 need a step down: -1 ms gives quotient
    // 0, remainder -1 and result -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

int64_t nowMillis() {
    int64_t pinned = g_pinnedMillis.load();
    if (pinned != kUnpinned) return pinned;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t now() { return floorDiv(nowMillis(), 1000); }

namespace testing {
void setWallClock(int64_t unixSeconds) { g_pinnedMillis.store(unixSeconds * 1000); }
void setWallClockMillis(int64_t unixMillis) { g_pinnedMillis.store(unixMillis); }
void advanceWallClock(double seconds) {
    int64_t delta = static_cast<int64_t>(std::llround(seconds * 1000.0));
    int64_t cur = g_pinnedMillis.load();
    // A failed exchange reloads cur, so a concurrent new pin is built upon and a concurrent clear
    // ends the loop.
    while (cur != kUnpinned && !g_pinnedMillis.compare_exchange_weak(cur, cur + delta)) {
    }
}
void clearWallClock() { g_pinnedMillis.store(kUnpinned); }
bool wallClockPinned() { return g_pinnedMillis.load() != kUnpinned; }
}  // namespace testing

}  // namespace platform
