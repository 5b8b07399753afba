#pragma once

#include "engine/core/math.h"

class Animator;
class Object;

// How built things appear. In the very first frame the tweens skip to their end.
namespace Helper {

void CreateAnimation(Animator& animator, bool isCreate);
// Panels and props ask for a pop-in through these two, and are meant to appear without one.
inline void CreateAnimation(Object& /*thisTransform*/, float /*power*/) {}
inline void CreateAnimation(Object& /*thisTransform*/, Vec3 /*targetScale*/, float /*power*/) {}

// Grows from the floor and wobbles.
void CreateAnimationY(Object& thisTransform, float power);
// Hops, wobbles and lands.
void UnlockFloorAnimation(Object& thisTransform);
// Shrinks to nothing.
void DisableAnimation(Object& thisTransform);

}  // namespace Helper
