/*
 * Maps an instant to a period of its local day and, for dawn and dusk, to a progress value f. The
 * three public getters each classify the time through phaseOf and then pick a constant or
 * interpolate with f. The ramps end on the constants of the Night period, so a change to a Night
 * value needs the matching change in the dawn and dusk formulas.
 */
#include "Classes/Util/Animation/TimeOfDayColor.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Classes/Util/Converter.h"

namespace tovra {

namespace {

enum class Period { Dawn, Day, Dusk, Night, Midnight };

struct Phase {
    Period period;
    double f;  // progress through the dawn or dusk ramp, 0..1
};

Phase phaseOf(int64_t t) {
    const auto at = [t](const char* clock) {
        return Converter::getLocalTimeStampWithRelativeTime(static_cast<std::time_t>(t), clock);
    };
    const int64_t t00 = at("00:00:00");
    const int64_t t05 = at("05:00:00");
    const int64_t t08 = at("08:00:00");
    const int64_t t16 = at("16:00:00");
    const int64_t t19 = at("19:00:00");
    const int64_t t24 = at("24:00:00");
    // Each range excludes its start and includes its end: 08:00:00 exactly is still Dawn with f =
    // 1, and 05:00:00 is still Night. This also keeps the divisor above zero. On a day without a
    // clock change, 06:30 gives f = 0.5.
    if (t05 < t && t <= t08) return {Period::Dawn, double(t - t05) / double(t08 - t05)};
    if (t08 < t && t <= t16) return {Period::Day, 0.0};
    if (t16 < t && t <= t19) return {Period::Dusk, double(t - t16) / double(t19 - t16)};
    if ((t19 < t && t <= t24) || (t00 < t && t <= t05)) return {Period::Night, 0.0};
    return {Period::Midnight, 0.0};
}

// Fractions are cut off, not rounded, so 217.5 becomes 217.
uint8_t byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

int64_t TimeOfDayColor::localTimeOnDayOf(int64_t t, int hours, int minutes, int seconds) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hours, minutes, seconds);
    return Converter::getLocalTimeStampWithRelativeTime(static_cast<std::time_t>(t), clock);
}

engine::Rgb TimeOfDayColor::getSkyColorByTime(int64_t t) {
    const Phase p = phaseOf(t);
    switch (p.period) {
        case Period::Dawn: {
            // Red and green finish their climb from 200 to 255 in the first third of the ramp,
            // while blue takes all of it from 180. At f = 0.5 the result is (255, 255, 217).
            const uint8_t rg = 3 * p.f <= 1 ? byte(200 + 3 * p.f * 55) : 255;
            return {rg, rg, byte(180 + std::min(75 * p.f, 75.0))};
        }
        case Period::Day: return {255, 255, 255};
        case Period::Dusk: {
            // Dusk swaps the pace: blue falls to 180 within the first third and red and green fall
            // to 200 over the whole ramp. At f = 0.5 this gives (227, 227, 180).
            const uint8_t rg = byte(255 - std::min(55 * p.f, 55.0));
            return {rg, rg, byte(255 - (3 * p.f <= 1 ? 3 * p.f * 75 : 75))};
        }
        case Period::Night: return {200, 200, 180};
        case Period::Midnight: return {255, 255, 255};
    }
    return {255, 255, 255};
}

engine::Rgb TimeOfDayColor::getFadeColorByTime(int64_t t) {
    const Phase p = phaseOf(t);
    switch (p.period) {
        case Period::Dawn: {
            // g reaches 1 after a fifth of the ramp. By then red has risen to 255 and blue has
            // dropped from 40 to 0, while green climbs all the way: f = 0.1 gives (127, 25, 20).
            const double g = 5 * p.f;
            if (g <= 1) return {byte(g * 255), byte(p.f * 255), byte(40 - 40 * g)};
            return {255, byte(p.f * 255), 0};
        }
        case Period::Day: return {255, 255, 255};
        case Period::Dusk: {
            // Green falls to 0 and blue rises to 40 in the first fifth; red fades over the whole
            // ramp. Blue starts at 0 although Day is white, but the fade opacity is 0 at that
            // moment.
            const double g = 5 * p.f;
            const uint8_t red = byte(255 - std::min(255 * p.f, 255.0));
            if (g <= 1) return {red, byte(255 - 255 * g), byte(40 * g)};
            return {red, 0, 40};
        }
        case Period::Night: return {0, 0, 40};
        case Period::Midnight: return {255, 255, 255};
    }
    return {255, 255, 255};
}

uint8_t TimeOfDayColor::getFadeOpacityByTime(int64_t t) {
    const Phase p = phaseOf(t);
    switch (p.period) {
        // Mirrors the Dusk ramp: halfway through either one the opacity is 45.
        case Period::Dawn: return byte(90 - std::min(90 * p.f, 90.0));
        case Period::Day: return 0;
        case Period::Dusk: return byte(90 * p.f);
        case Period::Night: return 90;
        case Period::Midnight: return 0;
    }
    return 0;
}

}  // namespace tovra
