#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget.h"
#include "game/director/singleton.h"

enum class AxisOptions { Both, Horizontal, Vertical };
NAME_ENUM(AxisOptions, Both, Horizontal, Vertical);

// Steers the barista. A ring appears under the finger anywhere in its rectangle, and a knob follows the drag.
class Joystick : public Singleton<Joystick>, public PointerHandler {
 public:
  // Each -1 to 1. Unless they snap, together they are at most 1 long.
  float Horizontal() const { return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }
  float Vertical() const { return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }

  // The ring is shown.
  bool IsHeld() const { return _background->Owner().IsActive(); }
  Widget& Background() const { return *_background; }
  // Lets go, so that a finger that is still down steers nothing until it is put down again.
  void Clear();

  // Shares of the ring's radius: how far the knob travels, and how far it must before it counts.
  float HandleRange() const { return _handleRange; }
  float DeadZone() const { return _deadZone; }
  void SetHandleRange(float range) { _handleRange = glm::abs(range); }
  void SetDeadZone(float zone) { _deadZone = glm::abs(zone); }

  void OnPointerDown(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnPointerUp(const Touch&) override { Clear(); }
  bool TakesDrags() const override { return true; }
  float DragThreshold() const override { return 0; }

  void Declare(Fields& f) override;
  void Validate() const override { Require(_background && _handle, "needs background and handle"); }
  void OnCreate() override;
  void OnStart() override;

  AxisOptions axisOptions = AxisOptions::Both;
  // To -1, 0 or 1. Both together give eight directions.
  bool snapX = false;
  bool snapY = false;

 private:
  Vec2 HandleInput(Vec2 input) const;
  float SnapFloat(float value, AxisOptions axis) const;

  Ref<Widget> _background;
  Ref<Widget> _handle;
  float _handleRange = 1;
  float _deadZone = 0;
  Vec2 _input{};
};

class FixedJoystick : public Joystick {};
