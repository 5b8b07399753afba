#pragma once

#include <cstdint>

#include "engine/core/facility.h"
#include "engine/core/roster.h"

class Animator;
class Camera;
class JointAnchor;
class Lighting;
class ModelRenderer;
class ParticleEffect;

// The enabled components that make the picture. It needs no GL: a renderer reads it, if there is one.
class Visuals : public Facility<Visuals> {
 public:
  Visuals() = default;

  // Moves the animators and particle effects on by this frame's time.
  void Step();
  // So that no two effects look alike, and every run looks the same.
  uint64_t NextEffectSeed() { return ++_effectCount; }

  Roster<Camera> cameras;
  Roster<Lighting> lightings;
  Roster<ModelRenderer> models;
  Roster<JointAnchor> anchors;
  Roster<Animator> animators;
  Roster<ParticleEffect> effects;

 private:
  uint64_t _effectCount = 0;
};
