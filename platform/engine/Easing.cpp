/*
 * Turns a time fraction into an eased one with pure functions that keep no state. easeValue picks
 * the formula by kind and hands the bounce and elastic curves to the helpers above it, while
 * defaultEaseParam supplies the parameter when a caller gives none. t is not clamped, so each
 * formula also has to cope with what a caller passes from outside the range.
 */
#include "platform/engine/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted to its own lowest point. As 2.75² is 7.5625, the arcs
// meet at exactly 1. For t = 0.5 the second arc gives 7.5625 · 0.04545² + 0.75, about 0.7656.
float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float p) {
    // The formula misses 1 slightly at the end: with period 0.3 it gives about 1.0005. Returning t
    // makes both ends exact.
    if (t == 0.f || t == 1.f) return t;
    return std::pow(2.f, -10.f * t) * std::sin((t - p / 4.f) * 2.f * kPi / p) + 1.f;
}

float elasticIn(float t, float p) {
    // At t = 0 the formula would leave about -0.0005 with period 0.3.
    if (t == 0.f || t == 1.f) return t;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - p / 4.f) * 2.f * kPi / p);
}

float elasticInOut(float t, float p) {
    if (t == 0.f || t == 1.f) return t;
    // u runs from -1 to 1, and at u = 0 both halves give 0.5, so the curve has no jump.
    const float u = 2.f * t - 1.f;
    const float s = std::sin((u - p / 4.f) * 2.f * kPi / p);
    if (u < 0.f) return -0.5f * std::pow(2.f, 10.f * u) * s;
    return 0.5f * std::pow(2.f, -10.f * u) * s + 1.f;
}

}  // namespace

float defaultEaseParam(EaseKind kind) {
    switch (kind) {
        case EaseKind::ElasticIn:
        case EaseKind::ElasticOut:
        case EaseKind::ElasticInOut: return kDefaultElasticPeriod;
        // A rate of 1 turns the Rate kinds into a straight line.
        default: return 1.f;
    }
}

float easeValue(EaseKind kind, float t, float param) {
    switch (kind) {
        case EaseKind::Linear: return t;
        case EaseKind::QuadIn: return t * t;
        case EaseKind::QuadOut: return -t * (t - 2.f);
        case EaseKind::QuadInOut: return t < 0.5f ? 2.f * t * t : -2.f * t * t + 4.f * t - 1.f;
        case EaseKind::CubicIn: return t * t * t;
        case EaseKind::CubicOut: { const float u = t - 1.f; return u * u * u + 1.f; }
        case EaseKind::CubicInOut: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * (u * u * u + 2.f);
        }
        case EaseKind::QuartIn: return t * t * t * t;
        case EaseKind::QuartOut: { const float u = t - 1.f; return 1.f - u * u * u * u; }
        case EaseKind::QuartInOut: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            const float u = t - 1.f;
            return 1.f - 8.f * u * u * u * u;
        }
        case EaseKind::SineIn: return 1.f - std::cos(t * kPi / 2.f);
        case EaseKind::SineOut: return std::sin(t * kPi / 2.f);
        case EaseKind::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.f);
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
        case EaseKind::ExpoIn: return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case EaseKind::ExpoOut: return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case EaseKind::ExpoInOut: {
            if (t == 0.f || t == 1.f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (2.f * t - 1.f));
            return 0.5f * (2.f - std::pow(2.f, -10.f * (2.f * t - 1.f)));
        }
        // The period is a divisor in the helpers, so zero or less falls back to the default.
        case EaseKind::ElasticIn: return elasticIn(t, param > 0.f ? param : kDefaultElasticPeriod);
        case EaseKind::ElasticOut: return elasticOut(t, param > 0.f ? param : kDefaultElasticPeriod);
        case EaseKind::ElasticInOut: return elasticInOut(t, param > 0.f ? param : kDefaultElasticPeriod);
        // Dips below 0 first: t = 0.5 gives about -0.088.
        case EaseKind::BackIn: {
            const float s = kBackOvershoot;
            return t * t * ((s + 1.f) * t - s);
        }
        case EaseKind::BackOut: {
            const float s = kBackOvershoot;
            const float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case EaseKind::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2.f;
            if (u < 1.f) return (u * u * ((s + 1.f) * u - s)) / 2.f;
            u -= 2.f;
            return (u * u * ((s + 1.f) * u + s)) / 2.f + 1.f;
        }
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceIn: return 1.f - bounceOut(1.f - t);
        // Each half is a bounce curve at double speed and half height: t = 0.25 gives (1 -
        // bounceOut(0.5)) / 2, about 0.117.
        case EaseKind::BounceInOut:
            if (t < 0.5f) return (1.f - bounceOut(1.f - 2.f * t)) * 0.5f;
            return bounceOut(2.f * t - 1.f) * 0.5f + 0.5f;
        // Outside [0, 1] (an overshooting ease outside) a fractional power is undefined; the
        // rate forms then pass t through.
        case EaseKind::RateIn: return t < 0.f ? t : std::pow(t, param);
        case EaseKind::RateOut: return t < 0.f ? t : std::pow(t, 1.f / param);
        // Above 1 the second half would raise the negative 2(1 - t) to a power, so t is returned
        // there too. With rate 2, t = 0.25 gives 0.125.
        case EaseKind::RateInOut:
            if (t < 0.f || t > 1.f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.f * t, param);
            return 1.f - 0.5f * std::pow(2.f * (1.f - t), param);
    }
    // Reached only by a value that is no listed kind; without a default case, compilers can warn
    // when a new kind is not handled.
    return t;
}

}  // namespace engine
