/*
 * Drives an object's position, rotation and local scale toward poses found by key, at once or over
 * time in a routine. Timed pose and curve changes pass through Check first, so the code after it
 * dereferences the look-ups without testing again. They copy their start values when called, while
 * the routines test their object references at each step, since objects may vanish on the way.
 * Both look-ups are filled once and then left alone, which lets a running routine refer to a curve
 * inside them.
 */
#include "foundation/tween/simple_transformer2.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/util/math_util.h"

namespace Velquin::Util::SimpleTF {
namespace {

// A copy of the values, not a link to the object, so a begin pose stays put even when taken from
// the target that is being moved.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;

  static Pose Of(const Object& object) { return {object.Position(), object.Rotation(), object.LocalScale()}; }

  Pose Toward(const Pose& end, float t) const {
    return {Blend(position, end.position, t), Blend(rotation, end.rotation, t), Blend(scale, end.scale, t)};
  }

  // Each bit is tested by itself: option 5 (1 + 4) sets position and scale and leaves rotation
  // alone.
  void ApplyTo(Object& target, int option) const {
    if (option & SimpleTransformer2::Position) target.SetPosition(position);
    if (option & SimpleTransformer2::Rotation) target.SetRotation(rotation);
    if (option & SimpleTransformer2::Scale) target.SetLocalScale(scale);
  }
};

bool Fail(std::string_view operation, std::string_view problem) {
  Log::Error("[SimpleTransformer2.{}] {}", operation, problem);
  return false;
}

RoutineHandle GiveUp(const Action& doneCallback) {
  if (doneCallback) doneCallback();
  return {};
}

// The range is a full width, half to either side: 4 on an axis shifts the point by -2 to 2 there,
// and 0 leaves it.
Vec3 Scattered(Vec3 point, Vec3 range) {
  for (int axis = 0; axis < 3; ++axis) point[axis] += Random::Range(-range[axis] / 2, range[axis] / 2);
  return point;
}

// Its target or its end pose may be destroyed on the way; the callback runs all the same.
Routine Co_Change(Ref<Object> target, int option, float duration, Pose begin, Ref<Object> end,
                  const Curve& curve, Action doneCallback, bool isClamped) {
  co_await During(duration, [&](float time) {
    // The curve may leave 0 to 1: a value of 1.2 goes a fifth past the end pose, or stops at it
    // when clamped.
    const float s = curve.Evaluate(time);
    if (target && end) begin.Toward(Pose::Of(*end), isClamped ? Saturate(s) : s).ApplyTo(*target, option);
  });
  // Lands on the end pose whatever the curve's last value was; a curve that ends at 0.9 would
  // otherwise stop short.
  if (target && end) Pose::Of(*end).ApplyTo(*target, option);
  RunOnce(doneCallback);
}

Routine Co_ChangePositionBezier(Ref<Object> target, float duration, bool usesFixedSteps, Vec3 start,
                                Vec3 middle, Vec3 end, const Curve& curve, Action doneCallback) {
  co_await During(
      duration,
      [&](float time) {
        // The three points are fixed values, so this path does not follow poses that move later.
        if (target)
          target->SetPosition(SimpleTransformer2::LerpBezier(start, middle, end, curve.Evaluate(time)));
      },
      usesFixedSteps);
  if (target) target->SetPosition(end);
  RunOnce(doneCallback);
}

Routine Co_Shake(Ref<Object> target, float duration, int shakingCount, float maxRange, float rangeRatio,
                 bool toSmall) {
  const Vec3 origin = target->Position();
  // A growing shake starts small and divides by the ratio after each hop. With maxRange 8,
  // rangeRatio 0.5 and 3 hops it starts at 8 * 0.5 * 0.5 * 0.5 = 1 and goes 1, 2, 4; a shrinking
  // one goes 8, 4, 2.
  float range =
      toSmall ? maxRange : SimpleTransformer2::CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
  // The way back is as long as a hop: 4 hops in 1 second take 0.25 each, so the whole shake lasts
  // 1.25.
  for (int hop = 0; hop <= shakingCount && target; ++hop) {
    const Vec3 from = target->Position();
    // Offsets are taken from the origin, not from the last stop, so random hops do not add up to a
    // drift.
    const Vec3 to =
        hop == shakingCount ? origin : origin + TurnAbout(kUp, Random::Range(0.0f, 360.0f)) * kRight * range;
    co_await During(duration / shakingCount, [&](float time) {
      if (target) target->SetPosition(Blend(from, to, time));
    });
    range = toSmall ? range * rangeRatio : range / rangeRatio;
  }
  if (target) target->SetPosition(origin);
}

}  // namespace

void SimpleTransformer2::Declare(Fields& f) {
  f("infos", _infos);
  f("curves", _curves);
}

void SimpleTransformer2::InitSet() {
  // A second fill would assign over curves that running routines refer to. Later changes to the
  // two lists are therefore not picked up.
  if (std::exchange(_initedSet, true)) return;
  for (SimpleTransformInfo* info : _infos) {
    if (info && !info->Key.empty()) _infoSet[info->Key] = info;
  }
  for (const CurveInfo& info : _curves) {
    if (!info.Key.empty()) _curveSet[info.Key] = info.Curve;
  }
}

Object* SimpleTransformer2::GetTransform(Key key) {
  InitSet();
  const auto found = _infoSet.find(key);
  // The entry may outlast the component it refers to, so the reference is tested as well as the
  // key.
  return found != _infoSet.end() && found->second ? &found->second->Owner() : nullptr;
}

Vec3 SimpleTransformer2::GetPosition(Key key) {
  return GetTransform(key) ? GetTransform(key)->Position() : Vec3{};
}
Vec3 SimpleTransformer2::GetRotation(Key key) {
  return GetTransform(key) ? EulerAngles(GetTransform(key)->Rotation()) : Vec3{};
}
Vec3 SimpleTransformer2::GetScale(Key key) {
  return GetTransform(key) ? GetTransform(key)->LocalScale() : Vec3{};
}

const Curve* SimpleTransformer2::GetCurve(Key key) {
  InitSet();
  const auto found = _curveSet.find(key);
  return found == _curveSet.end() ? nullptr : &found->second;
}

void SimpleTransformer2::ChangeImmediate(Object* target, int option, Key endKey) {
  if (!target) {
    Fail("ChangeImmediate", "타겟을 찾을 수 없습니다.");
  } else if (endKey.empty()) {
    Fail("ChangeImmediate", "변경할 정보의 키가 없습니다.");
  } else if (const Object* end = GetTransform(endKey)) {
    Pose::Of(*end).ApplyTo(*target, option);
  } else {
    Fail("ChangeImmediate", fmt::format("해당 키의 정보를 찾을 수 없습니다. key: {}", endKey));
  }
}

RoutineHandle SimpleTransformer2::Change(Object* target, int option, float duration, Key endKey, Key curveKey,
                                         const Action& doneCallback, bool isClamped) {
  return StartChange(target, option, duration, {{"끝", endKey}}, curveKey, doneCallback, isClamped);
}

RoutineHandle SimpleTransformer2::Change(Object* target, int option, float duration, Key beginKey, Key endKey,
                                         Key curveKey, const Action& doneCallback, bool isClamped) {
  return StartChange(target, option, duration, {{"시작", beginKey}, {"끝", endKey}}, curveKey, doneCallback,
                     isClamped);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Object* target, EUpdateOption updateOption,
                                                       float duration, Key middleKey, Key endKey,
                                                       Key curveKey, const Action& doneCallback) {
  return ChangeRangePositionBezier(target, updateOption, duration, middleKey, {}, endKey, {}, curveKey,
                                   doneCallback);
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Object* target, EUpdateOption updateOption,
                                                            float duration, Key middleKey, Vec3 middleRange,
                                                            Key endKey, Vec3 endRange, Key curveKey,
                                                            const Action& doneCallback) {
  if (!Check("ChangeBezier", target, {{"중간", middleKey}, {"끝", endKey}}, curveKey))
    return GiveUp(doneCallback);
  const Vec3 start = Scattered(target->Position(), {});
  // Scattering happens once, here, so the whole flight keeps one path.
  const Vec3 middle = Scattered(GetPosition(middleKey), middleRange);
  const Vec3 end = Scattered(GetPosition(endKey), endRange);
  return StartRoutine(Co_ChangePositionBezier(target, duration, updateOption != EUpdateOption::Frame, start,
                                              middle, end, *GetCurve(curveKey), doneCallback));
}

void SimpleTransformer2::Shake(Object* target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
  // A count of 0 would divide the duration by zero, and a ratio of 0 the growing range. A refused
  // shake logs nothing.
  if (target && shakingCount > 0 && rangeRatio > 0)
    StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
  while (count-- > 0) range *= ratio;
  return range;
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta) {
  return MathUtil::Calc_Bezier(start, middle, end, delta);
}

bool SimpleTransformer2::Check(std::string_view operation, const Object* target,
                               std::initializer_list<Need> poses, Key curveKey) {
  if (!target) return Fail(operation, "타겟을 찾을 수 없습니다.");
  std::vector<Need> needs(poses);
  needs.push_back({"커브", curveKey});
  for (const Need& need : needs) {
    if (need.key.empty()) return Fail(operation, fmt::format("{} 정보의 키가 없습니다.", need.role));
  }
  for (const Need& need : needs) {
    // The curve was pushed last, and its address tells it from the poses. Comparing keys would not
    // do, since a pose and a curve may share one.
    const bool isKnown =
        &need == &needs.back() ? GetCurve(need.key) != nullptr : GetTransform(need.key) != nullptr;
    if (!isKnown)
      return Fail(operation, fmt::format("{} 정보를 찾을 수 없습니다. key: {}", need.role, need.key));
  }
  return true;
}

RoutineHandle SimpleTransformer2::StartChange(Object* target, int option, float duration,
                                              std::initializer_list<Need> poses, Key curveKey,
                                              const Action& doneCallback, bool isClamped) {
  if (!Check("Change", target, poses, curveKey)) return GiveUp(doneCallback);
  // Unknown bits pass as long as a known one is set: 8 is refused, 9 changes the position.
  if (!(option & (Position | Rotation | Scale))) {
    Fail("Change", fmt::format("해당 옵션을 실행할 수 없습니다. option: {}", option));
    return GiveUp(doneCallback);
  }
  // The last entry is the end pose and, when there are two, the first is the begin pose, so
  // callers must keep that order.
  const Object& begin = poses.size() > 1 ? *GetTransform(poses.begin()->key) : *target;
  return StartRoutine(Co_Change(target, option, duration, Pose::Of(begin), GetTransform(poses.end()[-1].key),
                                *GetCurve(curveKey), doneCallback, isClamped));
}

}  // namespace Velquin::Util::SimpleTF
