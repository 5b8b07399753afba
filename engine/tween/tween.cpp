/*
 * The handle's side of tweening: factories have Tweens make a record, and settings and controls
 * change that record through its id. Each setting returns the same handle, so calls can be
 * chained. What a record animates depends on what it holds: a property is read and written, a bare
 * number goes to a callback, and with neither it is a sequence that drives its parts.
 */
#include "engine/tween/tween.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kAllAxes = -1;

// The accessors are template arguments because Property holds plain function pointers, to which
// only lambdas without captures convert. The axis therefore travels as the property's detail.
template <auto Get, auto Set>
Tween::Property VectorProperty(int onlyAxis = kAllAxes) {
  return {[](const Entity& target, int) { return Vec4((static_cast<const Object&>(target).*Get)(), 0); },
          [](Entity& target, int axis, Vec4 value) {
            auto& object = static_cast<Object&>(target);
            // For a single axis the vector is read afresh at each write and only that number
            // replaced, so tweens of X and Y can run on one object side by side.
            Vec3 result = axis == kAllAxes ? Vec3(value) : (object.*Get)();
            if (axis != kAllAxes) result[axis] = value[axis];
            (object.*Set)(result);
          },
          onlyAxis};
}

// The Vec4 keeps w last while the Quat constructor takes it first, hence the reordering wherever
// one is turned back.
Vec4 Packed(Quat q) { return {q.x, q.y, q.z, q.w}; }

template <auto Get, auto Set>
Tween::Property RotationProperty() {
  return {[](const Entity& target, int) { return Packed((static_cast<const Object&>(target).*Get)()); },
          [](Entity& target, int, Vec4 v) { (static_cast<Object&>(target).*Set)(Quat(v.w, v.x, v.y, v.z)); }};
}

// These are function pointers, which carry no default arguments, so callers must pass kAllAxes
// themselves.
constexpr auto kPosition = VectorProperty<&Object::Position, &Object::SetPosition>;
constexpr auto kLocalPosition = VectorProperty<&Object::LocalPosition, &Object::SetLocalPosition>;
constexpr auto kScale = VectorProperty<&Object::LocalScale, &Object::SetLocalScale>;
constexpr auto kRotation = RotationProperty<&Object::Rotation, &Object::SetRotation>;
constexpr auto kLocalRotation = RotationProperty<&Object::LocalRotation, &Object::SetLocalRotation>;

}  // namespace

// The change runs before this returns, so the lambdas may capture arguments by reference.
Tween Tween::Edit(auto change) const {
  if (Tweens::Record* record = Tweens::Get()._records.Find(_id)) change(*record);
  return *this;
}

Tween Tween::Move(Object& target, Vec3 to, float seconds) {
  return Of(target, kPosition(kAllAxes), Vec4(to, 0), seconds);
}
// The number fills all four places, and the setter picks the one of its axis.
Tween Tween::Move(Object& target, Axis axis, float to, float seconds) {
  return Of(target, kPosition(axis), Vec4(to), seconds);
}
Tween Tween::MoveLocal(Object& target, Vec3 to, float seconds) {
  return Of(target, kLocalPosition(kAllAxes), Vec4(to, 0), seconds);
}
Tween Tween::MoveLocal(Object& target, Axis axis, float to, float seconds) {
  return Of(target, kLocalPosition(axis), Vec4(to), seconds);
}
Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
  return Of(target, kScale(kAllAxes), Vec4(to, 0), seconds);
}
Tween Tween::Scale(Object& target, Axis axis, float to, float seconds) {
  return Of(target, kScale(axis), Vec4(to), seconds);
}

Tween Tween::Rotate(Object& target, Vec3 to, float seconds) {
  return Tweens::Get().Make(target, kRotation(), Packed(Euler(to)), seconds, Tweens::Blend::Rotation);
}

Tween Tween::RotateLocal(Object& target, Vec3 to, float seconds) {
  return Tweens::Get().Make(target, kLocalRotation(), Packed(Euler(to)), seconds, Tweens::Blend::Rotation);
}

// Here the end value holds angles, not a quaternion. Two whole turns are one turn at half way,
// whereas blending between the start and end rotations, which are equal, would not move at all.
Tween Tween::Spin(Object& target, Vec3 by, float seconds) {
  return Tweens::Get().Make(target, kLocalRotation(), Vec4(by, 0), seconds, Tweens::Blend::Spin);
}

// Scale makes a straight tween towards `by`; AsPunch then turns that end value into an offset.
Tween Tween::PunchScale(Object& target, Vec3 by, float seconds, int vibration, float elasticity) {
  return Scale(target, by, seconds).AsPunch(vibration, elasticity);
}

Tween Tween::Number(Entity& target, float from, float to, float seconds, const Callback<void(float)>& apply) {
  return Of(target, {}, Vec4(to), seconds).From(Vec4(from)).Edit([&apply](auto& record) {
    record.apply = apply;
  });
}

Tween Tween::Of(Entity& target, Property property, Vec4 to, float seconds) {
  return Tweens::Get().Make(target, property, to, seconds);
}

Tween Tween::Sequence(Entity& target) { return Of(target, {}, {}, 0); }

void Tween::KillAll(const Entity& target) {
  Tweens& tweens = Tweens::Get();
  SlotId id = tweens.NewestOf(target.GetId());
  while (const Tweens::Record* record = tweens._records.Find(id)) {
    // A part is passed over, as it belongs to its sequence, which may have another target.
    if (record->isPart) {
      id = record->olderOfTarget;
    } else {
      tweens.Kill(id);  // Its parts go too, and the next in the list may have been one.
      id = tweens.NewestOf(target.GetId());
    }
  }
}

bool Tween::IsTweening(const Entity& target) {
  Tweens& tweens = Tweens::Get();
  for (SlotId id = tweens.NewestOf(target.GetId()); const auto* record = tweens._records.Find(id);
       id = record->olderOfTarget) {
    // The list goes by entity slot, so it can hold tweens of an earlier entity, whose target is
    // gone.
    if (record->isPlaying && !record->isPart && record->target) return true;
  }
  return false;
}

Tween Tween::Eased(Ease ease) const {
  return Edit([ease](auto& record) { record.ease = ease; });
}

// This replaces the delay, to which Insert adds the part's place in the sequence, so it must be
// set before the part is inserted.
Tween Tween::After(float delay) const {
  return Edit([delay](auto& record) { record.delay = delay; });
}

Tween Tween::From(Vec4 value) const {
  return Edit([value](auto& record) {
    record.from = value;
    // Keeps the first showing from overwriting this with the target's own value.
    record.hasStartValue = true;
  });
}

Tween Tween::Loops(int count, Loop kind) const {
  return Edit([=](auto& record) {
    // Any negative count means forever, and 0 counts as 1.
    record.loops = count < 0 ? kForever : glm::max(count, 1);
    record.loop = kind;
  });
}

Tween Tween::AsPunch(int vibration, float elasticity) const {
  return Edit([=](auto& record) {
    record.blend = Tweens::Blend::Punch;
    // A vibration of 10 over 0.5 seconds makes 5 swings. At least 2 are needed because the last
    // one only returns to rest.
    record.swings = glm::max(static_cast<int>(vibration * record.duration), 2);
    record.elasticity = Saturate(elasticity);
  });
}

Tween Tween::Unscaled() const {
  return Edit([](auto& record) { record.isUnscaled = true; });
}

Tween Tween::Kept() const {
  return Edit([](auto& record) { record.isKept = true; });
}

Tween Tween::OnUpdate(const Action& action) const {
  return Edit([&action](auto& record) { record.onUpdate = action; });
}

Tween Tween::OnComplete(const Action& action) const {
  return Edit([&action](auto& record) { record.onComplete = action; });
}

Tween Tween::Insert(float at, Tween part) const {
  return Edit([=](Tweens::Record& sequence) {
    part.Edit([&](Tweens::Record& record) {
      // From here on the main step passes it over and its own handle can no longer kill it.
      record.isPart = true;
      record.delay += at;
      // A part with delay 0.5 and duration 2, inserted at 1, ends at 3.5, so the sequence lasts at
      // least that long.
      sequence.duration = glm::max(sequence.duration, static_cast<float>(record.End()));
      // The part goes to the end of the chain, so parts are played in the order of insertion.
      SlotId* link = &sequence.firstPart;
      while (Tweens::Record* earlier = Tweens::Get()._records.Find(*link)) link = &earlier->nextPart;
      *link = part._id;
    });
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([seconds](auto& record) { record.duration += seconds; });
}

Tween Tween::Play() const {
  // A completed tween stays stopped; only a rewind makes it playable again.
  return Edit([](auto& record) { record.isPlaying = !record.isComplete; });
}

Tween Tween::Pause() const {
  return Edit([](auto& record) { record.isPlaying = false; });
}

Tween Tween::Restart() const {
  // Rewinding comes first, since it clears the completion that would make Play do nothing.
  return Edit([](auto& record) { Tweens::Get().Rewind(record); }).Play();
}

void Tween::Kill() const {
  Edit([this](auto& record) {
    if (!record.isPart) Tweens::Get().Kill(_id);
  });
}

bool Tween::Exists() const { return Tweens::Get()._records.Find(_id) != nullptr; }

bool Tween::IsPlaying() const {
  const Tweens::Record* record = Tweens::Get()._records.Find(_id);
  return record && record->isPlaying;
}

// One lap, without delay or loops. For a sequence this is where Append puts the next part.
float Tween::Length() const {
  const Tweens::Record* record = Tweens::Get()._records.Find(_id);
  return record ? record->duration : 0;
}
