#pragma once

#include "engine/scene/component.h"

class Animator;

// Swings away from the first who comes near, and shuts behind the last of them.
class Door : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override { Require(static_cast<bool>(_doorAnimator), "needs a doorAnimator"); }
  void OnDisable() override { Shut(); }
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

 private:
  void Shut();

  Ref<Animator> _doorAnimator;
  int _triggerEnterCount = 0;
};
