/*
 * Implements small components that work on their own object and do not depend on each other. Those
 * that follow or face something act in the late frame step, while the others prepare in `OnCreate`
 * and then react to being enabled, to an animator's signal or to the end of an effect.
 */
#include "game/director/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "foundation/util/helper.h"
#include "game/stations/object_pool_manager.h"

void FollowTarget::Declare(Fields& f) {
  f("followTarget", _followTarget);
  f("offsetPosition", _offsetPosition);
}

void FollowTarget::OnCreate() {
  // Read before the parent is dropped and set again afterwards as the world rotation, so the
  // parent's own turn is left out.
  const Quat rotation = Owner().LocalRotation();
  Owner().SetParent(nullptr);
  Owner().SetRotation(rotation);
  // Takes up its position at once, without waiting for the first late frame.
  OnLateFrame();
}

void FollowTarget::OnLateFrame() {
  if (_followTarget) Owner().SetPosition(_followTarget->Position() + _offsetPosition);
}

void LookAtTheCamera::OnLateFrame() {
  if (const Camera* camera = Camera::Main())
    Owner().LookAlong(Owner().Position() - camera->Owner().Position());
}

void AppearanceAnimation::Declare(Fields& f) { f("transform", _transform); }

void AppearanceAnimation::OnCreate() {
  if (!_transform) _transform = &Owner();
  // Read once, so that each later enabling passes the same full size, whatever the scale is by
  // then.
  _startScale = _transform->LocalScale();
}

void AppearanceAnimation::OnEnable() { Helper::CreateAnimation(*_transform, _startScale, 0.5f); }

void CheckAnimation::Declare(Fields& f) {
  f("state", state);
  f("Id", Id);
}

void CheckAnimation::Validate() const {
  Require(Owner().Find<Animator>() != nullptr, "needs an Animator on its object");
}

void CheckAnimation::OnCreate() {
  // Dereferenced without a check because `Validate` demands an Animator.
  Animator& animator = *Owner().Find<Animator>();
  animator.stateLeft.Subscribe(this, [this, &animator](std::string_view left) {
    if (left == state) animator.SetBool(Id, false);
  });
}

void ParticleSystemAutoDestroy::Declare(Fields& f) {
  f("particleType", particleType);
  f("isDestroy", isDestroy);
}

void ParticleSystemAutoDestroy::Validate() const {
  Require(isDestroy || particleType != ParticleType::Total, "needs the particleType of its pool");
}

void ParticleSystemAutoDestroy::OnCreate() { _ps = Owner().Find<ParticleEffect>(); }

void ParticleSystemAutoDestroy::OnFrame() {
  // An object without an effect is left alone for good.
  if (!_ps || _ps->IsAlive()) return;
  isDestroy ? Owner().Destroy() : Pools().PushToPool(particleType, Owner());
}
