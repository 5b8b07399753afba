/*
 * Tweens the scale and height of objects that appear, unlock or vanish, and sets the scale
 * directly while the clock is still at zero. Later steps start from completion callbacks that hold
 * the object by reference, so it must still exist when they run.
 */
#include "foundation/util/helper.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Helper {
namespace {

constexpr float kMoveSeconds = 0.15f;
constexpr float kHopHeight = 0.5f;

bool IsFirstFrame() { return Time::Now() == 0; }

Tween Wobble(Object& object, Vec3 by) {
  return Tween::PunchScale(object, by, 0.3f, 3, 1).Eased(Ease::Linear);
}

// The target counts from the height at the call: from 2, a lift of 0.5 ends at 2.5, and the later
// one of -0.5 returns to 2.
Tween Lift(Object& object, float by) {
  return Tween::MoveLocal(object, Tween::Y, object.LocalPosition().y + by, kMoveSeconds);
}

}  // namespace

void CreateAnimation(Animator& animator, bool isCreate) { animator.SetBool("Create", isCreate); }

void CreateAnimationY(Object& thisTransform, float power) {
  thisTransform.SetLocalScale({1, IsFirstFrame() ? 1 : 0, 1});
  if (IsFirstFrame()) return;
  Tween::Scale(thisTransform, Vec3(1), kMoveSeconds).Eased(Ease::Linear).OnComplete([&thisTransform, power] {
    Wobble(thisTransform, kUp * power);
  });
}

void UnlockFloorAnimation(Object& thisTransform) {
  if (IsFirstFrame()) return thisTransform.SetLocalScale(Vec3(1));
  Lift(thisTransform, kHopHeight).OnComplete([&thisTransform] {
    Wobble(thisTransform, Vec3(0.1f)).OnComplete([&thisTransform] { Lift(thisTransform, -kHopHeight); });
  });
}

void DisableAnimation(Object& thisTransform) {
  thisTransform.SetLocalScale(Vec3(IsFirstFrame() ? 0 : 1));
  if (!IsFirstFrame()) Tween::Scale(thisTransform, Vec3(0), kMoveSeconds).Eased(Ease::Linear);
}

}  // namespace Helper
