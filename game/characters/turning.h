#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Turns someone who has just arrived toward what they came for.
inline void TurnToFace(Object& walker, Vec3 point) {
  constexpr float kTurnTime = 0.1f;
  const Vec3 direction = Normalized(Flat(point - walker.Position()));
  if (direction != Vec3{}) Tween::Rotate(walker, EulerAngles(Facing(direction)), kTurnTime);
}
