/*
 * Arithmetic on whole vectors, one component at a time where no operator does it, with curves and
 * clamping partly passed on to MathUtil.
 */
#pragma once

#include "foundation/util/math_util.h"

// Component by component, for vectors of floats or of whole numbers. A whole divisor must not be 0.
namespace Velquin::Util::VectorExtensions {

template <class V>
V Multiply(V a, V b) {
  return a * b;
}

template <class V>
V Divide(V a, V b) {
  return a / b;
}

// With the sign of `a`.
template <class V>
V Remainder(V a, V b) {
  // -7 and 3 give -1. A float divisor of 0 gives NaN.
  for (int i = 0; i < V::length(); ++i) a[i] = static_cast<typename V::value_type>(std::fmod(a[i], b[i]));
  return a;
}

using MathUtil::DivRem;

template <class V>
float SqrDistance(V a, V b) {
  return glm::dot(b - a, b - a);
}

inline Vec3 CalcBezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
  return MathUtil::Calc_Bezier(start, middle, end, factor);
}

// The weights add up to 1: a factor of 0.5 gives 1/8, 3/8, 3/8 and 1/8. The factor is not clamped,
// so values outside 0 to 1 run past the ends.
inline Vec3 CalcBezier(Vec3 start, Vec3 middle1, Vec3 middle2, Vec3 end, float factor) {
  const float u = 1 - factor;
  return u * u * u * start + 3 * u * u * factor * middle1 + 3 * u * factor * factor * middle2 +
         factor * factor * factor * end;
}

template <class V>
V Clamp(V value, const V& min, const V& max) {
  for (int i = 0; i < V::length(); ++i) value[i] = MathUtil::Clamp(value[i], min[i], max[i]);
  return value;
}

template <class V>
V Clamp01(const V& value) {
  return Clamp(value, V(0), V(1));
}

template <class V>
V Lerp(const V& a, const V& b, float t) {
  // The leading `::` is needed: a plain Lerp would find this template again.
  return ::Lerp(a, b, Saturate(t));
}

}  // namespace Velquin::Util::VectorExtensions
