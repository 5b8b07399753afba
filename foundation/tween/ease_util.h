#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "foundation/util/math_util.h"

namespace Velquin::Util {

using EaseType = Ease;

// The engine's eases as plain functions, joined in pairs, and baked into curves.
namespace EaseUtil {

using MathUtil::PI_HALF;
using MathUtil::TAU;

struct EaseFunction {
  EaseType type;
  float operator()(float t) const { return Eased(type, t); }
};

// clang-format off
inline constexpr EaseFunction
    Linear{Ease::Linear},
    SineIn{Ease::SineIn}, SineOut{Ease::SineOut}, QuadIn{Ease::QuadIn}, QuadOut{Ease::QuadOut},
    CubicIn{Ease::CubicIn}, CubicOut{Ease::CubicOut}, QuartIn{Ease::QuartIn}, QuartOut{Ease::QuartOut},
    QuintIn{Ease::QuintIn}, QuintOut{Ease::QuintOut}, ExpoIn{Ease::ExpoIn}, ExpoOut{Ease::ExpoOut},
    CircIn{Ease::CircIn}, CircOut{Ease::CircOut}, BackIn{Ease::BackIn}, BackOut{Ease::BackOut},
    ElasticIn{Ease::ElasticIn}, ElasticOut{Ease::ElasticOut}, BounceIn{Ease::BounceIn}, BounceOut{Ease::BounceOut};
inline constexpr EaseFunction Functions[] = {
    Linear, SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn, QuintOut,
    ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut};
// clang-format on

inline float Interpolate(EaseType type, float t) { return Eased(type, t); }
// `typeA` before the split point `p`, and `typeB` from there on.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5f);

// Replaces the curve's keys with flat ones. The gap before the last is twice the others.
void AnimationCurveJob(Curve* curve, const Callback<float(float)>& easeFunc, uint16_t keyCount,
                       Curve::WeightedMode weightedMode);
void ToAnimationCurve(Curve* curve, EaseType type, uint16_t keyCount, Curve::WeightedMode weightedMode);
void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, uint16_t keyCount,
                      Curve::WeightedMode weightedMode);
void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, float p, uint16_t keyCount,
                      Curve::WeightedMode weightedMode);

}  // namespace EaseUtil
}  // namespace Velquin::Util
