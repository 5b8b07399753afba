/*
 * Declares a component that takes its target to poses named by key, and the coroutine behind the
 * gradual changes. An infoKey is looked up in _infos and a curveKey in _curves, both filled
 * through Declare along with the target. A Channel then tells the shared templates what to read,
 * what to write and which coroutine to stop.
 */
#pragma once

#include <string_view>

#include "foundation/tween/poses.h"
#include "foundation/util/coroutine_util.h"

namespace Velquin::Util::SimpleTF {

// Eases one fixed target to named poses. Position, rotation and scale are three channels, and a change or a
// jump stops whatever is running on its own.
class SimpleTransformer : public Component {
 public:
  using Key = std::string_view;

  void Declare(Fields& f) override;

  // The first with that key, or null.
  SimpleTransformInfo* GetInfo(Key key) const;
  const CurveInfo* GetCurve(Key key) const;

  void ChangePositionImmediate(Key key);
  void ChangeLocalPositionImmediate(Key key);
  void ChangeRotationImmediate(Key key);
  void ChangeLocalRotationImmediate(Key key);
  void ChangeLocalScaleImmediate(Key key);

  void ChangePosition(Key infoKey, Key curveKey, float delay, float duration);
  void ChangeLocalPosition(Key infoKey, Key curveKey, float delay, float duration);
  void ChangeRotation(Key infoKey, Key curveKey, float delay, float duration);
  void ChangeLocalRotation(Key infoKey, Key curveKey, float delay, float duration);
  void ChangeLocalScale(Key infoKey, Key curveKey, float delay, float duration);

  // Knows nothing of what it changes: onLerp blends and onChanged writes. The arguments are taken
  // by value because the coroutine can outlive the caller's own copies.
  template <class T>
  static Routine Co_Change(T begin, T end, Curve curve, float delay, float duration,
                           Callback<T(T, T, float)> onLerp, Callback<void(T)> onChanged, Action onFinish) {
    // Without either callback it ends at once, and onFinish is not run.
    if (!onLerp || !onChanged) co_return;
    co_await CoroutineUtil::WaitForSeconds(delay);
    co_await During(duration, [&](float time) { onChanged(onLerp(begin, end, curve.Evaluate(time))); });
    // During never reaches a share of 1, so this write makes the end exact. With a duration of 0
    // it is the only one.
    onChanged(end);
    RunOnce(onFinish);
  }

 private:
  template <class T>
  struct Channel {
    std::string_view name;
    T (Object::*get)() const;
    void (Object::*set)(T);
    // A pointer to a member, since the records are static while each component has handles of its
    // own.
    RoutineHandle SimpleTransformer::*running;
  };

  static const Channel<Vec3> kPosition, kLocalPosition, kLocalScale;
  static const Channel<Quat> kRotation, kLocalRotation;

  template <class T>
  void Jump(const Channel<T>& channel, Key key);
  template <class T>
  void Ease(const Channel<T>& channel, Key infoKey, Key curveKey, float delay, float duration);
  const Object* FindPose(std::string_view operation, Key key) const;

  Ref<Object> _target;
  std::vector<Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;
  RoutineHandle _coChangePosition;
  RoutineHandle _coChangeRotataion;
  RoutineHandle _coChangeScale;
};

}  // namespace Velquin::Util::SimpleTF
