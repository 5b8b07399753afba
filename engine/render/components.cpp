/*
 * One call passes six component types to the scene's Register as template arguments, so the
 * headers that define them are included here.
 */
#include "engine/render/components.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/joint_anchor.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"

void RegisterRenderComponents(Scene& scene) {
  scene.Register<Animator, Camera, JointAnchor, Lighting, ModelRenderer, ParticleEffect>();
}
