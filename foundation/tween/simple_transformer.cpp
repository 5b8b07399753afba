/*
 * Writes the logic for position, rotation and scale once, in the templates Jump and Ease, and
 * steers it with Channel records that name a getter, a setter and a coroutine handle. The public
 * methods do no more than pick a record. FindPose checks the target and resolves the key; then
 * Jump writes the value at once, while Ease hands Co_Change to SwapCoroutine.
 */
#include "foundation/tween/simple_transformer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/util/behaviour_extensions.h"

namespace Velquin::Util::SimpleTF {

const SimpleTransformer::Channel<Vec3> SimpleTransformer::kPosition{
    "ChangePosition", &Object::Position, &Object::SetPosition, &SimpleTransformer::_coChangePosition};
// Shares its handle with kPosition, so a local move replaces a world move and the other way round.
// The two rotation records do the same.
const SimpleTransformer::Channel<Vec3> SimpleTransformer::kLocalPosition{
    "ChangeLocalPosition", &Object::LocalPosition, &Object::SetLocalPosition,
    &SimpleTransformer::_coChangePosition};
const SimpleTransformer::Channel<Quat> SimpleTransformer::kRotation{
    "ChangeRotation", &Object::Rotation, &Object::SetRotation, &SimpleTransformer::_coChangeRotataion};
const SimpleTransformer::Channel<Quat> SimpleTransformer::kLocalRotation{
    "ChangeLocalRotation", &Object::LocalRotation, &Object::SetLocalRotation,
    &SimpleTransformer::_coChangeRotataion};
const SimpleTransformer::Channel<Vec3> SimpleTransformer::kLocalScale{
    "ChangeLocalScale", &Object::LocalScale, &Object::SetLocalScale, &SimpleTransformer::_coChangeScale};

void SimpleTransformer::Declare(Fields& f) {
  f("target", _target);
  f("infos", _infos);
  f("curves", _curves);
}

SimpleTransformInfo* SimpleTransformer::GetInfo(Key key) const {
  const auto found = std::ranges::find_if(
      _infos, [key](const SimpleTransformInfo* info) { return info && info->Key == key; });
  return found == _infos.end() ? nullptr : found->Get();
}

const CurveInfo* SimpleTransformer::GetCurve(Key key) const {
  const auto found = std::ranges::find(_curves, key, &CurveInfo::Key);
  return found == _curves.end() ? nullptr : &*found;
}

// Needs both a target and a pose. A missing target is reported first, so an unknown key goes
// unmentioned until there is a target.
const Object* SimpleTransformer::FindPose(std::string_view operation, Key key) const {
  const SimpleTransformInfo* info = GetInfo(key);
  if (!_target) {
    Log::Error("[SimpleTF.SimpleTransformer.{}] 타겟이 지정되지 않았습니다.", operation);
  } else if (!info) {
    Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 정보를 찾을 수 없습니다. key: {}", operation, key);
  }
  return _target && info ? &info->Owner() : nullptr;
}

template <class T>
void SimpleTransformer::Jump(const Channel<T>& channel, Key key) {
  const Object* pose = FindPose(fmt::format("{}Immediate", channel.name), key);
  if (!pose) return;
  // Stopped before the write, or a change still running would overwrite the jump at its next step.
  BehaviourExtensions::ReleaseCoroutine(*this, this->*channel.running);
  (*_target.*channel.set)((pose->*channel.get)());
}

template <class T>
void SimpleTransformer::Ease(const Channel<T>& channel, Key infoKey, Key curveKey, float delay,
                             float duration) {
  const Object* pose = FindPose(channel.name, infoKey);
  if (!pose) return;
  const CurveInfo* curve = GetCurve(curveKey);
  // Checked before the swap, so an unknown curve leaves a running change alone. Unlike
  // CameraMoveTo, this does not fall back to a jump.
  if (!curve)
    return Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 커브를 찾을 수 없습니다. key: {}",
                      channel.name, curveKey);

  // Clamped after the curve has been evaluated: a curve that reaches 1.2 is held at the pose
  // instead of going past it.
  const auto blend = [](T begin, T end, float t) { return Blend(begin, end, Saturate(t)); };
  // The channel can be captured by reference because the records passed in are static and outlive
  // the coroutine. The target is tested at each write, as it may be gone by then.
  const auto write = [this, &channel](T value) {
    if (_target) (*_target.*channel.set)(value);
  };
  // Begin and end are read now, not after the delay. If something else moves the target while the
  // delay runs, the steps still start from the old value.
  BehaviourExtensions::SwapCoroutine(*this, this->*channel.running,
                                     Co_Change<T>((*_target.*channel.get)(), (pose->*channel.get)(),
                                                  curve->Curve, delay, duration, blend, write, {}));
}

void SimpleTransformer::ChangePositionImmediate(Key key) { Jump(kPosition, key); }
void SimpleTransformer::ChangeLocalPositionImmediate(Key key) { Jump(kLocalPosition, key); }
void SimpleTransformer::ChangeRotationImmediate(Key key) { Jump(kRotation, key); }
void SimpleTransformer::ChangeLocalRotationImmediate(Key key) { Jump(kLocalRotation, key); }
void SimpleTransformer::ChangeLocalScaleImmediate(Key key) { Jump(kLocalScale, key); }

void SimpleTransformer::ChangePosition(Key infoKey, Key curveKey, float delay, float duration) {
  Ease(kPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalPosition(Key infoKey, Key curveKey, float delay, float duration) {
  Ease(kLocalPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeRotation(Key infoKey, Key curveKey, float delay, float duration) {
  Ease(kRotation, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalRotation(Key infoKey, Key curveKey, float delay, float duration) {
  Ease(kLocalRotation, infoKey, curveKey, delay, duration);
}

// Scale has no world counterpart here, so its handle serves a single record.
void SimpleTransformer::ChangeLocalScale(Key infoKey, Key curveKey, float delay, float duration) {
  Ease(kLocalScale, infoKey, curveKey, delay, duration);
}

}  // namespace Velquin::Util::SimpleTF
