#include "game/build/door.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

void Door::Declare(Fields& f) { f("doorAnimator", _doorAnimator); }

void Door::OnTriggerEnter(Object& other) {
  // An open door stays as it is, or it would sweep through whoever is in the doorway.
  if (++_triggerEnterCount > 1) return;
  const bool isFromBehind = glm::dot(other.Position() - Owner().Position(), Owner().Forward()) <= 0;
  _doorAnimator->SetBool(isFromBehind ? "Open" : "OutOpen", true);
}

void Door::OnTriggerExit(Object& /*other*/) {
  if (--_triggerEnterCount <= 0) Shut();
}

void Door::Shut() {
  _triggerEnterCount = 0;
  if (!_doorAnimator) return;
  _doorAnimator->SetBool("Open", false);
  _doorAnimator->SetBool("OutOpen", false);
}
