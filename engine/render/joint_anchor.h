#pragma once

#include <string>

#include "engine/render/model.h"
#include "engine/scene/component.h"

class ModelRenderer;

// Makes its object ride a joint of its parent's model, for a hat or a cup in the hand:
//
//   { "name": "Hat", "position": [0, 1, 0], "JointAnchor": { "joint": "head" }, "ModelRenderer": ... }
//
// The pose in the file is relative to the joint. It follows only in frames that are drawn, so nothing that
// the game decides may depend on where it is.
class JointAnchor : public Component {
 public:
  void Follow();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ModelRenderer* FindBody() const;

  std::string _joint;
  Ref<ModelRenderer> _body;
  Vec3 _offset{};
  Quat _turn = kNoRotation;
  RosterSeat _seat;
};
