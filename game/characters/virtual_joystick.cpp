#include "game/characters/virtual_joystick.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/ui/pointers.h"
#include "game/director/singletons.h"
#include "game/director/touch_manager.h"
#include "game/ui/ui_manager.h"

namespace {
// Of the input's squared length.
constexpr float kClickThreshold = 0.02f;
// A share of the pad's size.
constexpr float kKnobTravel = 0.4f;
}  // namespace

void VirtualJoystick::Declare(Fields& f) {
  f("bgTransform", _pad);
  f("joystickTransform", _knob);
}

void VirtualJoystick::OnCreate() {
  Singletons::FillIfEmpty(Singletons::uiManager);
  // Where its fingers are tracked.
  if (!Singletons::touchManager) Singletons::touchManager = &Owner().Add<TouchManager>();
  CurrentDirection = Owner().Forward();
  _restPosition = _pad->AnchoredPosition();
}

void VirtualJoystick::OnFrame() {
  const bool isPopupOpen = Singletons::uiManager && Singletons::uiManager->OpenPopupCount() > 0;
  if (!IsEnableTouch || isPopupOpen) return JoystickClear();
  for (const Touch& touch : Input::Touches()) Follow(touch);
}

void VirtualJoystick::Follow(const Touch& touch) {
  if (_touchFingerId == kNoFinger && touch.phase == Touch::Phase::Began &&
      GetPointerOverUIObject(touch.position) == &Owner()) {
    _touchFingerId = touch.fingerId;
    _pad->SetScreenPosition(touch.position);
  } else if (touch.fingerId == _touchFingerId && touch.IsOver()) {
    TouchInputEvent.Raise();
    JoystickClear();
  } else if (touch.fingerId == _touchFingerId) {
    SetInput(touch.position);
  }
}

void VirtualJoystick::SetInput(Vec2 position) {
  Vec2 input = _pad->ScreenToLocal(position) * 2.0f / _pad->Size();
  if (glm::length(input) > 1) input = Normalized(input);
  CurrentDirection = _inputVector = {input.x, 0, input.y};
  _inputAngle = ContAngle(_inputVector, kRight);
  _knob->SetAnchoredPosition(input * _pad->Size() * kKnobTravel);
}

void VirtualJoystick::JoystickClear() {
  _touchFingerId = kNoFinger;
  _inputAngle = 0;
  _inputVector = {};
  _knob->SetAnchoredPosition({});
  InitPosition();
}

bool VirtualJoystick::IsMove() const { return glm::dot(_inputVector, _inputVector) > kClickThreshold; }

void VirtualJoystick::ChangeFormDegree(float degree) {
  const float angle = ToRadians(degree);
  _inputVector = Vec3(std::cos(angle), 0, std::sin(angle)) * glm::length(_inputVector);
}

void VirtualJoystick::ChangeFormRadianArray(int radianIndex) {
  ChangeFormDegree(360.0f * static_cast<float>(radianIndex) / kDirections);
}

float VirtualJoystick::ContAngle(Vec3 targetDir, Vec3 right) {
  constexpr float kAlmostFullTurn = 359.9999f;
  const float angle =
      ToDegrees(std::atan2(glm::length(glm::cross(right, targetDir)), glm::dot(right, targetDir)));
  if (AngleDir(targetDir, right, kUp) != -1) return angle;
  return 360 - angle > kAlmostFullTurn ? 0 : 360 - angle;
}

int VirtualJoystick::AngleDir(Vec3 targetDir, Vec3 right, Vec3 up) {
  return -static_cast<int>(glm::sign(glm::dot(glm::cross(right, targetDir), up)));
}

Object* VirtualJoystick::GetPointerOverUIObject(Vec2 position) { return Pointers::Raycast(position); }
