// Easing curves: t in [0, 1] mapped to an eased fraction. Overshooting kinds (Back, Elastic)
// leave [0, 1] in the middle of the curve; all kinds map 0 to 0 and 1 to 1.
//
// `param` is the elastic period (default 0.3) or the rate of the Rate kinds; other kinds
// ignore it. Formulas:
//   QuadIn t²; QuadOut -t(t-2); QuadInOut 2t² below ½, else -2t²+4t-1.
//   CubicIn t³; CubicOut (t-1)³+1; CubicInOut 4t³ below ½, else ½((2t-2)³+2).
//   QuartIn t⁴; QuartOut 1-(t-1)⁴; QuartInOut 8t⁴ below ½, else 1-8(t-1)⁴.
//   SineIn 1-cos(tπ/2); SineOut sin(tπ/2); SineInOut -½(cos(πt)-1).
//   ExpoIn 0 at 0, else 2^(10(t-1)); ExpoOut 1 at 1, else 1-2^(-10t); ExpoInOut from the halves.
//   ElasticOut t at {0,1}, else 2^(-10t)·sin((t-p/4)·2π/p)+1; ElasticIn the mirror;
//   ElasticInOut with u = 2t-1: -½·2^(10u)·sin((u-p/4)·2π/p) below ½,
//   else ½·2^(-10u)·sin((u-p/4)·2π/p)+1.
//   BackIn t²((s+1)t-s); BackOut (t-1)²((s+1)(t-1)+s)+1 with s = 1.70158; BackInOut s·1.525.
//   BounceOut the four-segment curve (7.5625; bounds 1/2.75, 2/2.75, 2.5/2.75);
//   BounceIn 1-BounceOut(1-t); BounceInOut from the halves.
//   RateIn t^r; RateOut t^(1/r); RateInOut ½(2t)^r below ½, else 1-½(2(1-t))^r.
#pragma once

namespace engine {

enum class EaseKind {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    RateIn, RateOut, RateInOut,
};

constexpr float kDefaultElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

// The default param of a kind: the elastic period 0.3 for elastic kinds, rate 1 otherwise.
float defaultEaseParam(EaseKind kind);
// Eased fraction at t.
float easeValue(EaseKind kind, float t, float param);
inline float easeValue(EaseKind kind, float t) { return easeValue(kind, t, defaultEaseParam(kind)); }

}  // namespace engine
