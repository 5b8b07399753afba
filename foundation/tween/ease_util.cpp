/*
 * Joins two eases into one and samples eases into the keys of a curve.
 */
#include "foundation/tween/ease_util.h"

namespace Velquin::Util::EaseUtil {

// The first ease is squeezed into 0 to p and the second into p to 1. With p = 0.5 and t = 0.75, a
// linear second ease gives 0.5 + 0.5 * 0.5 = 0.75. The tests for 0 and 1 avoid dividing by zero.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
  if (t < p) return p == 0 ? 0 : p * Eased(typeA, t / p);
  return p == 1 ? 1 : p + (1 - p) * Eased(typeB, (t - p) / (1 - p));
}

void AnimationCurveJob(Curve* curve, const Callback<float(float)>& easeFunc, uint16_t keyCount,
                       Curve::WeightedMode weightedMode) {
  if (!curve) return;
  const int count = glm::max<int>(keyCount, 2);
  curve->keys.clear();
  for (int i = 0; i < count; ++i) {
    // Divides by count but puts the last key at 1, so four keys lie at 0, 0.25, 0.5 and 1.
    const float time = i == count - 1 ? 1 : static_cast<float>(static_cast<double>(i) / count);
    curve->keys.push_back({time, easeFunc(time), 0, 0, weightedMode});
  }
}

void ToAnimationCurve(Curve* curve, EaseType type, uint16_t keyCount, Curve::WeightedMode weightedMode) {
  AnimationCurveJob(curve, EaseFunction{type}, keyCount, weightedMode);
}

void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, uint16_t keyCount,
                      Curve::WeightedMode weightedMode) {
  ToAnimationCurve(curve, typeA, typeB, 0.5f, keyCount, weightedMode);
}

void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, float p, uint16_t keyCount,
                      Curve::WeightedMode weightedMode) {
  AnimationCurveJob(
      curve, [=](float t) { return Interpolate(typeA, typeB, t, p); }, keyCount, weightedMode);
}

}  // namespace Velquin::Util::EaseUtil
