/*
 * Keeps what an object looks like and works out its joints on demand. A change of model or
 * material raises the look version and binds the animation again, and enabling does the binding
 * too. JointMatrices then poses from the clip or the animator and caches the result for the frame.
 */
#include "engine/render/model_renderer.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/visuals.h"
#include "engine/scene/object.h"

void Material::Declare(Fields& f) {
  f("tint", tint);
  f("glow", glow);
  f("model", model);
}

void ModelRenderer::SetModel(Asset<Model> model) {
  if (model == _model) return;
  _model = std::move(model);
  ++_lookVersion;
  BindAnimation();
}

void ModelRenderer::SetMaterial(const Material& material) {
  if (material == _material) return;
  _material = material;
  ++_lookVersion;
  BindAnimation();
}

std::span<const Mat4> ModelRenderer::JointMatrices() {
  const Model* model = GetModel().get();
  if (!model) return {};
  if (!IsAnimated()) return model->restMatrices;
  // Notes this frame and compares the one noted before, so a second call in a frame returns the
  // matrices already made.
  if (std::exchange(_posedFrame, Time::Frame()) == Time::Frame()) return _matrices;

  // Starts from rest each time, since a clip leaves joints without tracks as they are.
  _pose.clear();
  for (const Model::Joint& joint : model->joints) _pose.push_back(joint.rest);
  // A clip of its own wins over an animator. Time wraps at the clip's length: 7.5 seconds into a
  // clip of 2 gives 1.5. A length of 0 stays at 0, as fmod would return NaN.
  if (_clip) {
    _clip->Apply(_clip->seconds > 0 ? static_cast<float>(std::fmod(Time::Now(), _clip->seconds)) : 0, 1,
                 _pose);
  } else {
    _animator->Pose(*model, _pose);
  }
  model->ToMatrices(_pose, _matrices);
  return _matrices;
}

void ModelRenderer::Declare(Fields& f) {
  f("model", _model);
  f("material", _material);
  f("clip", _clipName);
  f("shadow", _castsShadow);
}

void ModelRenderer::Validate() const {
  // Looks in the model that is drawn, so a material's model must have the clip too.
  Require(_clipName.empty() || (GetModel() && GetModel()->FindClip(_clipName)), "the model has no such clip");
}

void ModelRenderer::OnEnable() {
  BindAnimation();
  Visuals::Get().models.Join(*this, _seat);
}

void ModelRenderer::OnDisable() { Visuals::Get().models.Leave(_seat); }

void ModelRenderer::BindAnimation() {
  const bool hasClips = GetModel() && !GetModel()->clips.empty();
  _clip = hasClips ? GetModel()->FindClip(_clipName) : nullptr;
  _animator = hasClips ? Owner().FindAbove<Animator>() : nullptr;
  // Forgets the cached pose, which may belong to another model, even if it was made this frame.
  _posedFrame = -1;
}
