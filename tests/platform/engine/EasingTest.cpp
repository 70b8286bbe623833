// Easing curves against their formulas at a few points. Expected values are computed by hand
// from the closed forms (the comments give the arithmetic), not by the code under test.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Easing.h"

using engine::EaseKind;
using engine::easeValue;

// Pins the easing functions in two ways. A table compares single points of the curves with their
// closed forms, and a second test checks properties shared by many kinds: fixed ends at 0 and 1,
// and in-out curves that mirror around their middle. Both call the pure function directly, with no
// director, scene or frames. The table catches a wrong formula or constant, the second test a
// curve that would make an action jump at its start or end.
TEST(Easing, CurvesMatchTheirFormulas) {
    struct Case {
        EaseKind kind;
        float t;
        // Exponent for the Rate kinds (0.25 squared is 0.0625) and period for the Elastic ones
        // (0.3, whose quarter is the 0.075 inside the sines). Rows of the other kinds pass 1.
        float param;
        double expected;
    };
    const double pi = 3.14159265358979;
    // Piecewise curves need a row per piece. BounceOut changes formula at 1/2.75, 2/2.75 and
    // 2.5/2.75 (about 0.364, 0.727 and 0.909), so 0.2, 0.5, 0.85 and 0.95 each land in a different
    // arc.
    const Case cases[] = {
        {EaseKind::Linear, 0.3f, 1, 0.3},
        {EaseKind::QuadIn, 0.5f, 1, 0.25},
        {EaseKind::QuadOut, 0.5f, 1, 0.75},                 // -t(t-2)
        {EaseKind::QuadInOut, 0.25f, 1, 0.125},             // 2t²
        {EaseKind::QuadInOut, 0.75f, 1, 0.875},             // -2t²+4t-1
        {EaseKind::CubicOut, 0.5f, 1, 0.875},               // (t-1)³+1
        {EaseKind::QuartIn, 0.5f, 1, 0.0625},
        {EaseKind::QuartOut, 0.5f, 1, 0.9375},
        {EaseKind::QuartInOut, 0.25f, 1, 8 * 0.25 * 0.25 * 0.25 * 0.25},
        {EaseKind::QuartInOut, 0.75f, 1, 1 - 8 * std::pow(0.25, 4)},
        {EaseKind::SineIn, 0.5f, 1, 1 - std::cos(pi / 4)},
        {EaseKind::SineOut, 0.5f, 1, std::sin(pi / 4)},
        {EaseKind::ExpoIn, 0.f, 1, 0},
        {EaseKind::ExpoIn, 0.5f, 1, std::pow(2, -5)},
        {EaseKind::ExpoOut, 1.f, 1, 1},
        {EaseKind::ExpoOut, 0.5f, 1, 1 - std::pow(2, -5)},
        {EaseKind::ExpoInOut, 0.25f, 1, 0.5 * std::pow(2, -5)},
        {EaseKind::ElasticOut, 0.f, 0.3f, 0},
        {EaseKind::ElasticOut, 1.f, 0.3f, 1},
        {EaseKind::ElasticOut, 0.2f, 0.3f, std::pow(2, -2) * std::sin((0.2 - 0.075) * 2 * pi / 0.3) + 1},
        {EaseKind::ElasticOut, 0.5f, 0.6f, std::pow(2, -5) * std::sin((0.5 - 0.15) * 2 * pi / 0.6) + 1},
        {EaseKind::ElasticIn, 0.8f, 0.3f, -std::pow(2, -2) * std::sin((-0.2 - 0.075) * 2 * pi / 0.3)},
        {EaseKind::ElasticInOut, 0.25f, 0.3f, -0.5 * std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * pi / 0.3)},
        {EaseKind::ElasticInOut, 0.75f, 0.3f, 0.5 * std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * pi / 0.3) + 1},
        {EaseKind::BackIn, 0.5f, 1, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {EaseKind::BackOut, 0.5f, 1, 0.25 * (2.70158 * -0.5 + 1.70158) + 1},
        {EaseKind::BounceOut, 0.2f, 1, 7.5625 * 0.04},
        {EaseKind::BounceOut, 0.5f, 1, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {EaseKind::BounceOut, 0.85f, 1, 7.5625 * std::pow(0.85 - 2.25 / 2.75, 2) + 0.9375},
        {EaseKind::BounceOut, 0.95f, 1, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
        {EaseKind::BounceIn, 0.8f, 1, 1 - 7.5625 * 0.04},
        {EaseKind::RateIn, 0.25f, 2, 0.0625},
        {EaseKind::RateOut, 0.25f, 2, 0.5},
        {EaseKind::RateInOut, 0.25f, 2, 0.125},
        {EaseKind::RateInOut, 0.75f, 2, 0.875},
        {EaseKind::RateIn, 0.25f, 0.5f, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(easeValue(c.kind, c.t, c.param), c.expected, 1e-5)
            << "kind " << static_cast<int>(c.kind) << " t " << c.t;
    }
}

TEST(Easing, EveryKindMapsTheEndsAndInOutKindsAreSymmetric) {
    // Walks the enum by number, so it relies on the kinds being numbered from 0 without gaps and
    // on RateInOut staying last; a kind added after it would not be visited.
    for (int k = 0; k <= static_cast<int>(EaseKind::RateInOut); ++k) {
        const auto kind = static_cast<EaseKind>(k);
        EXPECT_NEAR(easeValue(kind, 0.f), 0.f, 1e-5) << k;
        EXPECT_NEAR(easeValue(kind, 1.f), 1.f, 1e-5) << k;
    }
    for (EaseKind kind : {EaseKind::QuadInOut, EaseKind::CubicInOut, EaseKind::QuartInOut, EaseKind::SineInOut,
                          EaseKind::ExpoInOut, EaseKind::BackInOut, EaseKind::BounceInOut}) {
        // Each t lies below one half, so 1 - t falls in the other half and the two formulas check
        // each other. For QuadInOut at 0.25 the sum is 0.125 + 0.875 = 1.
        for (float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(easeValue(kind, t) + easeValue(kind, 1.f - t), 1.f, 1e-5) << static_cast<int>(kind);
        }
    }
    EXPECT_FLOAT_EQ(engine::defaultEaseParam(EaseKind::ElasticOut), 0.3f);
}
