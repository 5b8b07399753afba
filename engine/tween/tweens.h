#pragma once

#include <vector>

#include "engine/core/facility.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

// Owns and advances every tween, in the order they were made.
class Tweens : public Facility<Tweens> {
 public:
  void Step();
  // Makes room for this many, so that making them later does not allocate.
  void Reserve(size_t count);
  size_t Count() const { return _records.Size(); }

 private:
  friend class Tween;

  enum class Blend { Straight, Rotation, Spin, Punch };

  struct Record {
    Ref<Entity> target;
    SlotId olderOfTarget;
    Tween::Property property;
    Vec4 from{};
    Vec4 to{};
    Blend blend = Blend::Straight;
    Ease ease = Ease::QuadOut;
    int swings = 0;
    float elasticity = 0;

    float delay = 0;
    float duration = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    double elapsed = 0;

    bool hasStartValue = false;
    bool isPlaying = true;
    bool isComplete = false;
    bool isUnscaled = false;
    bool isKept = false;
    bool isPart = false;
    SlotId firstPart;
    SlotId nextPart;

    Callback<void(float)> apply;
    Action onUpdate;
    Action onComplete;

    double End() const { return delay + double{duration} * loops; }
    Vec4 ValueAt(float progress) const;
  };

  Tween Make(Entity& target, Tween::Property property, Vec4 to, float seconds, Blend blend = Blend::Straight);
  void Kill(SlotId id);
  void Rewind(Record& record);
  void Seek(SlotId id, double elapsed);
  void Show(SlotId id, float progress);
  SlotId& NewestOf(Entity::Id target);

  SlotPool<Record> _records;
  std::vector<SlotId> _order;
  // By entity slot: heads a list that runs through the records. A slot's former tenant may still be in it.
  std::vector<SlotId> _newestOfTarget;
};
