#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

class Animator;

// A change of look: `{ "tint": "#909090" }` or `{ "model": "models/items/gold_money" }`.
struct Material {
  void Declare(Fields& f);
  bool operator==(const Material&) const = default;

  // Multiplies the model's colours. Models are opaque, so its alpha is ignored.
  Color tint;
  // From 0, lit like everything else, to 1, its own colours whatever the light.
  float glow = 0;
  // Drawn in place of the renderer's own, if set.
  Asset<Model> model;
};

// Draws a model at its object while it is enabled:
//
//   "ModelRenderer": { "model": "models/items/cup", "material": { "tint": "#ffd0d0" }, "shadow": false }
//
// A model with clips is posed by the nearest Animator on its object or above it; `"clip": "sway"` loops one
// clip without an animator. Still objects cast true shadows, and all others a soft patch on the floor.
class ModelRenderer : public Component {
 public:
  // What is drawn, which may be none.
  const Asset<Model>& GetModel() const { return _material.model ? _material.model : _model; }
  void SetModel(Asset<Model> model);

  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material);

  bool CastsShadow() const { return _castsShadow; }

  // Differs from last time if the model or the material has been changed since.
  uint32_t LookVersion() const { return _lookVersion; }
  bool IsAnimated() const { return _animator || _clip; }
  // Each joint's way into the object's space, worked out on request and at most once a frame.
  std::span<const Mat4> JointMatrices();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindAnimation();

  Asset<Model> _model;
  Material _material;
  std::string _clipName;
  bool _castsShadow = true;

  Ref<Animator> _animator;
  const ModelClip* _clip = nullptr;
  std::vector<JointPose> _pose;
  std::vector<Mat4> _matrices;
  int64_t _posedFrame = -1;
  uint32_t _lookVersion = 0;
  RosterSeat _seat;
};
