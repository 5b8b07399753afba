/*
 * Advances the animators, then those effects that run by themselves; manual ones are left to their
 * owners.
 */
#include "engine/render/visuals.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"

void Visuals::Step() {
  animators.ForEach([](Animator& animator) { animator.Advance(); });
  effects.ForEach([](ParticleEffect& effect) {
    if (!effect.IsManual()) effect.Simulate(effect.FrameDelta(), ParticleEffect::Reach::Alone);
  });
}
