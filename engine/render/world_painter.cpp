#include "engine/render/world_painter.h"

#include <GLES3/gl3.h>

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/joint_anchor.h"
#include "engine/render/model_renderer.h"
#include "engine/render/visuals.h"
#include "engine/render/world_view.h"
#include "engine/scene/object.h"

namespace {

// How far a pose may reach beyond a model's bounds at rest, as a share of their diagonal.
constexpr float kPoseReach = 0.25f;
// How far beside a model its patch of shadow may lie, as a share of its height.
constexpr float kPatchReach = 0.7f;

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

}  // namespace

void WorldPainter::Prepare(const WorldView& view, const Daylight& daylight, DrawStats shadowAllowance) {
  Visuals& visuals = Visuals::Get();
  visuals.anchors.ForEach([](JointAnchor& anchor) { anchor.Follow(); });
  _drawnMotions.clear();
  visuals.animators.ForEach([this](const Animator& animator) {
    if (animator.HasDrawnMotion()) _drawnMotions.push_back(&animator);
  });

  _scenery.Begin(view, daylight.SunDirection());
  _movers.Begin(view.eye);
  _patches.Begin(daylight);
  visuals.models.ForEach([&](ModelRenderer& renderer) { Gather(view, renderer); });
  visuals.effects.ForEach([&](const ParticleEffect& effect) { Gather(view, effect); });
  _movers.End();
  _scenery.End();
  _scenery.DrawOwedShadows(view, shadowAllowance);
}

// The scenery covers the most pixels, so it goes first: a software renderer rasterises it while the movers
// are still being sent, once a flush has handed it over. A GPU that draws in tiles would pay for such a
// flush.
void WorldPainter::Draw(const WorldView& view, const Daylight& daylight) {
  const bool flushesEarly = Gpu::Get().isSoftware;
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  _sceneryShader.Use(view, daylight, _scenery.Shadows());
  _scenery.Draw(view);
  if (flushesEarly) glFlush();
  _mergedShader.Use(view, daylight, _scenery.Shadows());
  _movers.DrawMerged();
  if (flushesEarly) glFlush();
  if (_movers.HasInstances()) {
    _instancedShader.Use(view, daylight, _scenery.Shadows());
    _movers.DrawInstanced();
  }
  glDisable(GL_CULL_FACE);
  _patches.Draw(view);
}

void WorldPainter::Gather(const WorldView& view, ModelRenderer& renderer) {
  const Object& object = renderer.Owner();
  const Asset<Model>& model = renderer.GetModel();
  if (!model || !view.ShowsLayer(object.Layer())) return;

  Mat4 matrix = object.WorldMatrix();
  bool isDrawnElsewhere = false;
  for (const Animator* animator : _drawnMotions)
    isDrawnElsewhere |= animator->ApplyDrawnMotion(object, matrix);
  const Scenery::Share share =
      object.IsStill() ? _scenery.Offer(renderer, isDrawnElsewhere) : Scenery::Share::Nothing;
  if (share == Scenery::Share::All) return;

  const Bounds bounds = model->bounds.Transformed(matrix);
  const bool needsPatch = renderer.CastsShadow() && share == Scenery::Share::Nothing && !isDrawnElsewhere;
  if (needsPatch && view.frustum.Touches(Grown(bounds, bounds.Size().y * kPatchReach)))
    _patches.Add(model->bounds, matrix);

  const bool isAnimated = renderer.IsAnimated();
  if (!view.frustum.Touches(isAnimated ? Grown(bounds, glm::length(bounds.Size()) * kPoseReach) : bounds))
    return;
  const Material& material = renderer.GetMaterial();
  _movers.Add(model, matrix, isAnimated ? renderer.JointMatrices() : std::span<const Mat4>(), material.tint,
              material.glow);
}

void WorldPainter::Gather(const WorldView& view, const ParticleEffect& effect) {
  const Emitter& emitter = effect.GetEmitter();
  if (effect.ParticleCount() == 0 || effect.IsManual() || !emitter.model ||
      !view.ShowsLayer(effect.Owner().Layer()))
    return;
  const Mat4 toWorld = effect.SpaceToWorld();
  const float scale = glm::length(Vec3(toWorld[1]));
  // Models face +Z, and the camera looks along its own.
  const Quat toCamera = view.rotation * TurnAbout(kUp, 180);

  for (size_t i = 0; i < effect.ParticleCount(); ++i) {
    const ParticleState particle = effect.ParticleAt(i);
    const Vec3 position(toWorld * Vec4(particle.position, 1));
    const float size = particle.size * scale;
    if (size <= 0 || !view.frustum.Touches(Grown({position, position}, size))) continue;
    const Quat rotation = toCamera * TurnAbout(particle.axis, particle.angle);
    _movers.Add(emitter.model, Compose(position, rotation, Vec3(size)), {}, particle.color, emitter.glow);
  }
}
