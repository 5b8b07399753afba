/*
 * Turns a finger's place on a ring into a direction of length 0 to 1. Pressing puts the ring under
 * the finger and shows it, dragging computes _input and moves the handle to match, and Clear hides
 * the ring and zeroes the input. SnapFloat reduces one axis of that input to -1, 0 or 1.
 */
#include "game/characters/joystick.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/director/singletons.h"

void Joystick::Declare(Fields& f) {
  f("background", _background);
  f("handle", _handle);
  f("handleRange", _handleRange);
  f("deadZone", _deadZone);
  f("axisOptions", axisOptions);
  f("snapX", snapX);
  f("snapY", snapY);
}

void Joystick::OnCreate() {
  Singletons::Joystick = Instance();
  SetHandleRange(_handleRange);
  SetDeadZone(_deadZone);
  // Centred pivots make the touch point the middle of the ring, so the drag that follows a press
  // at once reads as no input.
  _background->pivot = _handle->pivot = Vec2(0.5f);
  _handle->anchor = {};
  Clear();
}

void Joystick::OnStart() {
  if (!Owner().FindAbove<Canvas>()) Log::Error("The Joystick is not placed inside a canvas");
}

void Joystick::Clear() {
  _background->Owner().SetActive(false);
  _handle->SetAnchoredPosition({});
  _input = {};
}

void Joystick::OnPointerDown(const Touch& touch) {
  _background->SetScreenPosition(touch.position);
  _background->Owner().SetActive(true);
  OnDrag(touch);
}

void Joystick::OnDrag(const Touch& touch) {
  if (!IsHeld()) return;
  const Vec2 radius = _background->Size() / 2.0f;
  // Divided by the radius, so that 1 means the rim whatever the ring's size.
  _input = HandleInput(_background->ScreenToLocal(touch.position) / radius);
  _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

Vec2 Joystick::HandleInput(Vec2 input) const {
  // Placing the ring rounds a little, and a finger that has not moved must give exactly nothing.
  constexpr float kRounding = 1e-4f;
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
  const float magnitude = glm::length(input);
  if (magnitude <= _deadZone + kRounding) return {};
  // Beyond the rim only the direction counts: (1.2, 1.6) has length 2 and becomes (0.6, 0.8).
  // Within it the value is not rescaled, so it starts just above the dead zone, not at 0.
  return magnitude > 1 ? input / magnitude : input;
}

float Joystick::SnapFloat(float value, AxisOptions axis) const {
  constexpr float kHalfSector = 22.5f;
  if (value == 0) return 0;
  const float across = axis == AxisOptions::Horizontal ? _input.y : _input.x;
  // For an input of (0.9, 0.3), the vertical 0.3 lies about 18 degrees off the horizontal axis,
  // under 22.5, and snaps to 0; the horizontal 0.9 is at about 72 degrees and snaps to 1.
  const float offOtherAxis = ToDegrees(std::atan2(std::abs(value), std::abs(across)));
  return axisOptions == AxisOptions::Both && offOtherAxis < kHalfSector ? 0 : glm::sign(value);
}
