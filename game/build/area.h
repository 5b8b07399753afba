#pragma once

#include "engine/scene/object.h"
#include "game/stations/walk_in_zone.h"

// A walk-in zone with a place, and an outline that may pulse.
class Area : public WalkInZone {
 public:
  // Where the zone is: its own object unless the file names another.
  Object& thisTransform() const { return _transform ? *_transform : Owner(); }
  // May be null.
  Object* thisOutlineTransform() const { return _outlineTransform; }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isOutlineTween = false;

 private:
  Ref<Object> _transform;
  Ref<Object> _outlineTransform;
  float _tweenScale = 1.2f;
  float _tweenTime = 0.5f;
  Vec3 _initOutlineScale{1};
};
