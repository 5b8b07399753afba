/*
 * Poses an object from its parent's joint matrix and the local position and rotation kept by
 * OnCreate; each Follow starts from those again, so no error builds up.
 */
#include "engine/render/joint_anchor.h"

#include "engine/render/model_renderer.h"
#include "engine/render/visuals.h"
#include "engine/scene/object.h"

void JointAnchor::Follow() {
  const int joint = _body && _body->GetModel() ? _body->GetModel()->FindJoint(_joint) : -1;
  // Without a body, a model or a joint of that name, the object stays where it is.
  if (joint < 0) return;
  const Mat4& matrix = _body->JointMatrices()[joint];
  Owner().SetLocalPosition(Vec3(matrix * Vec4(_offset, 1)));
  // The joint's third and second columns are its Z and Y axes.
  Owner().SetLocalRotation(Facing(Vec3(matrix[2]), Vec3(matrix[1])) * _turn);
}

void JointAnchor::Declare(Fields& f) { f("joint", _joint); }

void JointAnchor::Validate() const {
  const ModelRenderer* body = FindBody();
  Require(body != nullptr, "the parent has no ModelRenderer");
  Require(!body->GetModel() || body->GetModel()->FindJoint(_joint) >= 0,
          "the parent's model has no such joint");
}

void JointAnchor::OnCreate() {
  _body = FindBody();
  _offset = Owner().LocalPosition();
  _turn = Owner().LocalRotation();
}

void JointAnchor::OnEnable() { Visuals::Get().anchors.Join(*this, _seat); }

void JointAnchor::OnDisable() { Visuals::Get().anchors.Leave(_seat); }

ModelRenderer* JointAnchor::FindBody() const {
  return Owner().Parent() ? Owner().Parent()->Find<ModelRenderer>() : nullptr;
}
