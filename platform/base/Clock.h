// The device wall clock. The core reads "now" only through platform::now(), so tests and the
// host can pin it with testing::setWallClock; without an override it is the system clock.
#pragma once

#include <cstdint>

namespace platform {

// Unix time in whole seconds.
int64_t now();
// Unix time in milliseconds.
int64_t nowMillis();

namespace testing {
// Pins the wall clock at `unixSeconds` (milliseconds: setWallClockMillis) until cleared.
void setWallClock(int64_t unixSeconds);
void setWallClockMillis(int64_t unixMillis);
// Moves a pinned clock forward (no effect on the system clock).
void advanceWallClock(double seconds);
void clearWallClock();
bool wallClockPinned();
}  // namespace testing

}  // namespace platform
