#include "game/build/door.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

void Door::Declare(Fields& f) { f("doorAnimator", _doorAnimator); }

void Door::OnTriggerEnter(Object& other) {
  const bool isFromBehind = glm::dot(other.Position() - Owner().Position(), Owner().Forward()) <= 0;
  _doorAnimator->SetBool(isFromBehind ? "Open" : "OutOpen", true);
  ++_triggerEnterCount;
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
