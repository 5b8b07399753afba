#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include "engine/core/math.h"
#include "foundation/util/my_math.h"

namespace Velquin::Util::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

using MyMath::Math::Clamp;
using MyMath::Math::Clamp01;

constexpr bool IsOdd(std::integral auto num) { return (num & 1) != 0; }

// Clamped, in the precision of `t`; a whole number is truncated.
template <class T, std::floating_point Real>
constexpr T Lerp(T a, T b, Real t) {
  return static_cast<T>(static_cast<Real>(a) + (static_cast<Real>(b) - static_cast<Real>(a)) * Clamp01(t));
}

// `length` is above 0.
inline double Repeat(double t, double length) {
  return Clamp(t - std::floor(t / length) * length, 0.0, length);
}
inline double PingPong(double t, double length) { return length - std::abs(Repeat(t, 2 * length) - length); }
template <std::integral T>
T Repeat(T point, T length, bool isMirror) {
  return static_cast<T>(isMirror ? PingPong(point, length) : Repeat(point, length));
}

// The quotient, with the remainder in `result`: toward zero for whole numbers, and down for real ones.
template <class T>
T DivRem(T a, T b, T& result) {
  T quotient = a / b;
  if constexpr (std::floating_point<T>) quotient = std::floor(quotient);
  result = a - quotient * b;
  return quotient;
}

inline float SqrDistance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return d.y * d.y + d.x * d.x + d.z * d.z;
}

inline Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
  const float u = 1 - factor;
  return u * u * start + 2 * u * factor * middle + factor * factor * end;
}

// Where `factor` lies from `a` to `b`, 0 to 1; a step if the two are all but equal.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
  const float slack =
      std::fmax(1e-6f * std::fmax(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(b - a) < slack) return factor >= a ? 1 : 0;
  return Saturate((factor - a) / (b - a));
}

inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
  return ::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

}  // namespace Velquin::Util::MathUtil
