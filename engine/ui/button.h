#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointers.h"

// Something to press. It dips under the finger.
class Pressable : public Component, public PointerHandler {
 public:
  void Declare(Fields& f) override;
  void OnDisable() override;

  // Its own flag, and those of the canvas groups above it.
  bool IsInteractable() const;
  // The scale at which it is drawn now. Its object keeps its own, and so does the area that takes the finger.
  float ShownDip() const { return _shownDip; }

  bool interactable = true;
  // Its scale while it is held; 1 for a backdrop.
  float dip = 0.92f;

 protected:
  void OnPointerDown(const Touch&) override;
  void OnPointerUp(const Touch&) override;
  void OnPointerClick(const Touch&) override;

 private:
  virtual void OnPressed() = 0;
  void DipTo(float factor, float seconds);

  float _shownDip = 1;
};

class Button : public Pressable {
 public:
  Event<> onClick;

 private:
  void OnPressed() override { onClick.Raise(); }
};

// A switch that shows an object while it is on.
class Toggle : public Pressable {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override { SetIsOnWithoutNotify(_isOn); }

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  Event<bool> onValueChanged;

 private:
  void OnPressed() override { SetIsOn(!_isOn); }

  bool _isOn = false;
  Ref<Object> _whenOn;
};
