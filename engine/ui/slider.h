#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget.h"

// A value from 0 to 1, shown by stretching its fill widget from the left. A finger sets it if it is
// interactable.
class Slider : public Component, public PointerHandler {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override { Show(); }

  float Value() const { return _value; }
  void SetValue(float value);
  Tween ValueTo(float value, float seconds);

  bool interactable = false;
  Event<float> onValueChanged;

 private:
  bool TakesDrags() const override { return interactable; }
  void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  void Show();

  float _value = 0;
  Ref<Widget> _fill;
};
