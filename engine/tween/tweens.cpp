/*
 * Runs the tweens: Step adds the frame's time, Seek turns elapsed time into a lap and a progress,
 * and Show writes the value or seeks the parts of a sequence. Records live in a pool and are found
 * by id, in the order they were made or through a list for each entity slot. Callbacks can remove
 * records at nearly any point, so ids are kept across them and not pointers.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/time.h"

namespace {

// Lets a sum of frame times that rounding leaves just short of the end count as finished.
constexpr double kTimeSlack = 1e-6;

Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

// Swings to alternate sides, each weaker and slower than the last, and comes to rest at 0.
float PunchAt(float progress, int swings, float elasticity, Ease ease) {
  const auto peak = [=](int swing) {
    if (swing < 0 || swing == swings - 1) return 0.0f;
    return (1 - static_cast<float>(swing) / swings) * (swing % 2 == 0 ? 1 : -elasticity);
  };
  // With 3 swings and elasticity 1 the peaks are 1, -0.667 and 0, over 1, 2 and 3 of 6 units.
  // Progress 0.5 is unit 3, the end of the second swing, and gives -0.667.
  float time = progress * swings * (swings + 1) / 2;  // Swing n lasts n + 1.
  int swing = 0;
  while (swing < swings - 1 && time > swing + 1) time -= ++swing;
  return Lerp(peak(swing - 1), peak(swing), Eased(ease, Saturate(time / (swing + 1))));
}

}  // namespace

Vec4 Tweens::Record::ValueAt(float progress) const {
  // The end bypasses the ease, since some formulas do not quite reach 1.
  const bool isAtEnd = progress >= 1;
  const float amount = isAtEnd ? 1 : progress <= 0 ? 0 : Eased(ease, progress);
  switch (blend) {
    case Blend::Straight: return isAtEnd ? to : Lerp(from, to, amount);
    case Blend::Rotation:
      return isAtEnd ? to : ToVec4(glm::normalize(glm::slerp(ToQuat(from), ToQuat(to), amount)));
    case Blend::Spin: return ToVec4(ToQuat(from) * Euler(Vec3(to) * amount));
    case Blend::Punch: return isAtEnd ? from : from + to * PunchAt(progress, swings, elasticity, ease);
  }
  return to;
}

void Tweens::Step() {
  // The count is taken beforehand, so tweens made by callbacks wait for the next step. Indices
  // survive the growth of the list, and ids of killed tweens stay in it until the loop is over.
  for (size_t i = 0, count = _order.size(); i < count; ++i) {
    const SlotId id = _order[i];
    const Record* record = _records.Find(id);
    if (!record || record->isPart) continue;
    const float delta = record->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!record->target) {
      Kill(id);
    } else if (record->isPlaying && delta > 0) {
      Seek(id, record->elapsed + delta);
    }
  }
  std::erase_if(_order, [this](SlotId id) { return !_records.Find(id); });
}

void Tweens::Reserve(size_t count) { _order.reserve(count); }

Tween Tweens::Make(Entity& target, Tween::Property property, Vec4 to, float seconds, Blend blend) {
  const SlotId id = _records.Acquire();
  Record& record = *_records.Find(id);
  record.target = &target;
  // The new tween becomes the head of its target's list and points to the former head.
  record.olderOfTarget = std::exchange(NewestOf(target.GetId()), id);
  record.property = property;
  record.to = to;
  record.duration = glm::max(seconds, 0.0f);
  record.blend = blend;
  _order.push_back(id);
  return Tween(id);
}

void Tweens::Kill(SlotId id) {
  const Record* record = _records.Find(id);
  if (!record) return;
  while (const Record* part = _records.Find(record->firstPart)) {
    // The link moves on to the next part before this one is released, as its record is then gone.
    Kill(std::exchange(_records.Find(id)->firstPart, part->nextPart));
  }
  // Walking over the links themselves lets the head be removed like any other. It must precede the
  // release, because the walk reads this record.
  SlotId* link = &NewestOf(record->target.GetId());
  while (*link != id) link = &_records.Find(*link)->olderOfTarget;
  *link = record->olderOfTarget;
  _records.Release(id);
}

// Start values are kept. Parts are rewound too, since Seek ignores those marked complete.
void Tweens::Rewind(Record& record) {
  record.elapsed = 0;
  record.isComplete = false;
  for (Record* part = _records.Find(record.firstPart); part; part = _records.Find(part->nextPart))
    Rewind(*part);
}

// Any callback may kill or restart the tween, so it is looked up again after each.
void Tweens::Seek(SlotId id, double elapsed) {
  Record* record = _records.Find(id);
  record->elapsed = elapsed;
  if (elapsed < record->delay || record->isComplete || !record->target) return;

  const bool isOver = record->loops != Tween::kForever && elapsed >= record->End() - kTimeSlack;
  const double laps =
      isOver || record->duration == 0 ? record->loops : (elapsed - record->delay) / record->duration;
  // At the end the last lap counts as full, not as the start of another. With delay 0.5, duration
  // 2 and 3 loops, 5.5 seconds give lap 2 at progress 0.5, and 6.5 give lap 2 at progress 1.
  const double lap = isOver ? laps - 1 : std::floor(laps);
  const bool isReturning = record->loop == Tween::Loop::Yoyo && std::fmod(lap, 2) != 0;
  Show(id, static_cast<float>(isReturning ? 1 - (laps - lap) : laps - lap));

  record = _records.Find(id);
  // A changed time means that a callback restarted the tween, so it must not be completed.
  if (!record || !isOver || record->elapsed != elapsed) return;
  // Copied because Kill releases the record, and called last so that the callback may do as it
  // likes with the tween.
  const Action onComplete = record->onComplete;
  record->isComplete = true;
  record->isPlaying = false;
  if (!record->isKept && !record->isPart) Kill(id);
  if (onComplete) onComplete();
}

void Tweens::Show(SlotId id, float progress) {
  Record& record = *_records.Find(id);
  const Tween::Property property = record.property;
  const Action onUpdate = record.onUpdate;
  // The start value is read at the first showing, so it is what the target has once the delay is
  // over.
  if (property.get && !std::exchange(record.hasStartValue, true))
    record.from = property.get(*record.target, property.detail);

  if (property.set) {
    property.set(*record.target, property.detail, record.ValueAt(progress));
  } else if (const Callback<void(float)> apply = record.apply) {
    apply(record.ValueAt(progress).x);
  } else {
    const double time = double{progress} * record.duration;
    // The next id is taken before the part is sought, as its callbacks may kill the whole
    // sequence; the lookup then fails and the loop ends.
    for (SlotId at = record.firstPart; const Record* part = _records.Find(at);)
      Seek(std::exchange(at, part->nextPart), time);
  }
  if (onUpdate && _records.Find(id)) onUpdate();
}

SlotId& Tweens::NewestOf(Entity::Id target) {
  // Growing moves the entries, so a reference from an earlier call must not be kept across this
  // one.
  if (target.slot >= _newestOfTarget.size()) _newestOfTarget.resize(target.slot * 2 + 1);
  return _newestOfTarget[target.slot];
}
