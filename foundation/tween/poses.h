#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/curve.h"

// What the components that move things between named poses have in common.
namespace Velquin::Util::SimpleTF {

// Marks its object as a pose.
class SimpleTransformInfo : public Component {
 public:
  void Declare(Fields& f) override { f("key", Key); }

  std::string Key;
};

struct CurveInfo {
  void Declare(Fields& f) {
    f("key", Key);
    f("curve", Curve);
  }

  std::string Key;
  ::Curve Curve;
};

inline Vec3 Blend(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }
// Normalised linear interpolation, by the shorter way.
inline Quat Blend(Quat from, Quat to, float t) {
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// Calls `step` at once and then each frame with the share of `duration` that has passed, while that is
// below 1.
template <class Step>
Routine During(float duration, Step step, bool usesFixedSteps = false) {
  static_assert(std::is_trivially_destructible_v<Step>, "see Routine");
  for (float timer = 0; timer < duration; timer += usesFixedSteps ? Time::kFixedDelta : Time::Delta()) {
    step(timer / duration);
    const Wait wait = usesFixedSteps ? NextFixedStep() : NextFrame();
    co_await wait;
  }
}

}  // namespace Velquin::Util::SimpleTF
