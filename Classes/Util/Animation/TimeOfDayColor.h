// TimeOfDayColor: the sky tint and the dimming overlay of the home view by local time of day
// (night, a dawn ramp 05:00-08:00, day, a dusk ramp 16:00-19:00). The day boundaries are the
// local-time instants of those clock times on the local day of the given time, so the ramps
// follow the device's zone and its daylight-saving changes. These are the time-of-day
// operations of tovra::ColorCode, which forwards to them.
#pragma once

#include <cstdint>

#include "platform/engine/Types.h"

namespace tovra {

class TimeOfDayColor {
public:
    // `t` is a unix time in seconds.
    static engine::Rgb getSkyColorByTime(int64_t t);
    static engine::Rgb getFadeColorByTime(int64_t t);
    static uint8_t getFadeOpacityByTime(int64_t t);

    // The instant of hh:mm:ss local time on the local day of `t` ("24:00:00" is the next
    // midnight).
    static int64_t localTimeOnDayOf(int64_t t, int hours, int minutes, int seconds);
};

}  // namespace tovra
