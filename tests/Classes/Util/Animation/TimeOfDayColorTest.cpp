// Sky tint, overlay colour and overlay opacity by local time of day, in two time zones (the
// day boundaries are local clock times).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/Util/Animation/TimeOfDayColor.h"

namespace {

using engine::Rgb;
using tovra::TimeOfDayColor;

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

// 2024-03-10 at hh:mm:ss local time.
int64_t localTime(int h, int m, int s = 0) {
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    fields.tm_mon = 2;
    fields.tm_mday = 10;
    fields.tm_hour = h;
    fields.tm_min = m;
    fields.tm_sec = s;
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

TEST(TimeOfDayColorTest, ColoursAndOpacityThroughTheDay) {
    struct Case {
        int h, m;
        Rgb sky, fade;
        int opacity;
    };
    // Expected values worked out by hand from the ramps: dawn f = (t - 05:00) / 3 h, dusk
    // f = (t - 16:00) / 3 h, g = 5 f; components truncated to bytes.
    const Case cases[] = {
        {0, 0, {255, 255, 255}, {255, 255, 255}, 0},   // exactly midnight
        {3, 0, {200, 200, 180}, {0, 0, 40}, 90},       // night
        {5, 0, {200, 200, 180}, {0, 0, 40}, 90},       // 05:00 still night
        {5, 18, {216, 216, 187}, {127, 25, 20}, 81},   // dawn f 0.1
        {5, 36, {233, 233, 195}, {255, 51, 0}, 72},    // dawn f 0.2, g 1
        {6, 0, {255, 255, 205}, {255, 85, 0}, 60},     // dawn f 1/3
        {8, 0, {255, 255, 255}, {255, 255, 0}, 0},     // dawn end
        {12, 0, {255, 255, 255}, {255, 255, 255}, 0},  // day
        {16, 18, {249, 249, 232}, {229, 127, 20}, 9},  // dusk f 0.1
        {17, 30, {227, 227, 180}, {127, 0, 40}, 45},   // dusk f 0.5
        {19, 0, {200, 200, 180}, {0, 0, 40}, 90},      // dusk end
        {21, 0, {200, 200, 180}, {0, 0, 40}, 90},      // night
        {23, 59, {200, 200, 180}, {0, 0, 40}, 90},
    };
    for (const char* zone : {"UTC0", "JST-9"}) {
        ZoneGuard guard(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zone << " " << c.h << ":" << c.m);
            const int64_t t = localTime(c.h, c.m);
            EXPECT_EQ(TimeOfDayColor::getSkyColorByTime(t), c.sky);
            EXPECT_EQ(TimeOfDayColor::getFadeColorByTime(t), c.fade);
            EXPECT_EQ(TimeOfDayColor::getFadeOpacityByTime(t), c.opacity);
        }
    }
}

TEST(TimeOfDayColorTest, DayBoundariesAreLocalInstantsOfTheSameDay) {
    ZoneGuard guard("JST-9");
    const int64_t noon = localTime(12, 0);
    EXPECT_EQ(TimeOfDayColor::localTimeOnDayOf(noon, 5, 0, 0), localTime(5, 0));
    EXPECT_EQ(TimeOfDayColor::localTimeOnDayOf(noon, 24, 0, 0), localTime(0, 0) + 86400);
    EXPECT_EQ(TimeOfDayColor::localTimeOnDayOf(noon, 0, 0, 0), localTime(0, 0));
}

}  // namespace
