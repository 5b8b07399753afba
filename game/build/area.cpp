/*
 * Keeps an outline pulsing for as long as its zone is enabled. OnCreate records the outline's
 * original scale, and OnEnable starts from that record, so OnCreate has to run first. Subclasses
 * that override these methods call them too, or the pulse is lost.
 */
#include "game/build/area.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"

void Area::Declare(Fields& f) {
  f("transform", _transform);
  f("outlineTransform", _outlineTransform);
  f("isOutlineTween", isOutlineTween);
  f("tweenScale", _tweenScale);
  f("tweenTime", _tweenTime);
}

void Area::Validate() const {
  if (!isOutlineTween) return;
  Require(static_cast<bool>(_outlineTransform), "isOutlineTween needs an outlineTransform");
  // PayZone kills and restarts tweens on the zone's own object, which would end a pulse that
  // shared it.
  Require(_outlineTransform != &thisTransform(), "the outline must be an object of its own");
}

void Area::OnCreate() {
  if (_outlineTransform) _initOutlineScale = _outlineTransform->LocalScale();
}

void Area::OnEnable() {
  if (!isOutlineTween) return;
  Tween::KillAll(*_outlineTransform);
  // A killed pulse leaves the outline at an in-between size, and the next one would take that as
  // its start.
  _outlineTransform->SetLocalScale(_initOutlineScale);
  Tween::Scale(*_outlineTransform, _initOutlineScale * Vec3(_tweenScale, _tweenScale, 1), _tweenTime)
      .Eased(Ease::SineOut)
      .Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void Area::OnDisable() {
  if (isOutlineTween && _outlineTransform) Tween::KillAll(*_outlineTransform);
}
