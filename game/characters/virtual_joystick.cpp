/*
 * Turns one finger's touch into a direction on the ground plane. OnFrame first lets go of the pad
 * if touch is disabled or a popup is open; otherwise FollowTouches picks a finger, moves the pad
 * under its press and passes its later positions to SetInput. Lifting the finger raises
 * TouchInputEvent and resets the pad through JoystickClear. _touchFingerId says which finger is
 * followed, and _touched whether it is steering, so the first can be set without the second.
 */
#include "game/characters/virtual_joystick.h"

#include <algorithm>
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
  // Gives a usable direction before the first touch.
  CurrentDirection = Owner().Forward();
  // Taken now, because a press moves the pad.
  _restPosition = _pad->AnchoredPosition();
}

void VirtualJoystick::OnFrame() {
  const bool isPopupOpen = Singletons::uiManager && Singletons::uiManager->OpenPopupCount() > 0;
  if (!IsEnableTouch || isPopupOpen) return JoystickClear();
  if (Input::Touches().empty()) {
    _touchFingerId = kNoFinger;
    if (_inputVector != Vec3()) JoystickClear();
    return;
  }
  FollowTouches();
}

// The finger may be one that it had before a popup let go of the pad: it takes the pad again only with a new
// press, but its lift is still reported.
void VirtualJoystick::FollowTouches() {
  if (!_touched) {
    const std::span<const Touch> touches = Input::Touches();
    const auto over = std::ranges::find_if(
        touches, [this](const Touch& touch) { return GetPointerOverUIObject(touch.position) == &Owner(); });
    if (over != touches.end()) _touchFingerId = over->fingerId;
  }
  const Touch* touch = FingersTouch();
  if (!touch) return;
  if (touch->phase == Touch::Phase::Began) {
    // The finger may have been chosen earlier, so its new press must land on the pad as well.
    if (GetPointerOverUIObject(touch->position) != &Owner()) return;
    _touched = true;
    _pad->SetScreenPosition(touch->position);
  } else if (touch->IsOver()) {
    // Raised before the reset, so that listeners can still read the last input.
    TouchInputEvent.Raise();
    _touchFingerId = kNoFinger;
    JoystickClear();
  } else if (_touched) {
    SetInput(touch->position);
  }
}

// This frame's, or the last that the touch manager kept of a finger that lifted while others stay.
const Touch* VirtualJoystick::FingersTouch() const {
  if (_touchFingerId == kNoFinger || !Singletons::touchManager) return nullptr;
  const std::span<const Touch> touches = Input::Touches();
  const auto current = std::ranges::find(touches, _touchFingerId, &Touch::fingerId);
  if (current != touches.end()) return &*current;
  const auto& kept = Singletons::touchManager->TouchDictionary();
  const auto found = kept.find(_touchFingerId);
  return found == kept.end() ? nullptr : &found->second;
}

void VirtualJoystick::SetInput(Vec2 position) {
  // On a pad 200 wide, a local x of 50 gives 50 * 2 / 200 = 0.5, and the knob moves 0.5 * 200 *
  // 0.4 = 40. Beyond a length of 1 just the direction counts.
  Vec2 input = _pad->ScreenToLocal(position) * 2.0f / _pad->Size();
  if (glm::length(input) > 1) input = Normalized(input);
  CurrentDirection = _inputVector = {input.x, 0, input.y};
  _inputAngle = ContAngle(_inputVector, kRight);
  _knob->SetAnchoredPosition(input * _pad->Size() * kKnobTravel);
}

void VirtualJoystick::JoystickClear() {
  // CurrentDirection is left alone and keeps the last direction steered. The finger's id stays
  // too, so that its lift can still be noticed.
  _touched = false;
  _inputAngle = 0;
  _inputVector = {};
  _knob->SetAnchoredPosition({});
  InitPosition();
}

// A squared length of 0.02 is a push of about 0.14 of the full way.
bool VirtualJoystick::IsMove() const { return glm::dot(_inputVector, _inputVector) > kClickThreshold; }

void VirtualJoystick::ChangeFormDegree(float degree) {
  const float angle = ToRadians(degree);
  // Replaces the direction but keeps the strength of the push, so an input of zero stays zero.
  _inputVector = Vec3(std::cos(angle), 0, std::sin(angle)) * glm::length(_inputVector);
}

void VirtualJoystick::ChangeFormRadianArray(int radianIndex) {
  ChangeFormDegree(360.0f * static_cast<float>(radianIndex) / kDirections);
}

float VirtualJoystick::ContAngle(Vec3 targetDir, Vec3 right) {
  constexpr float kAlmostFullTurn = 359.9999f;
  const float angle =
      ToDegrees(std::atan2(glm::length(glm::cross(right, targetDir)), glm::dot(right, targetDir)));
  // The angle so far is 0 to 180 and does not tell the sides apart. Up on the pad, (0, 0, 1),
  // gives 90; down gives -1 here, and so 360 - 90 = 270. Straight left has no side and stays 180.
  if (AngleDir(targetDir, right, kUp) != -1) return angle;
  // A hair below a full turn becomes 0, the same as straight right.
  return 360 - angle > kAlmostFullTurn ? 0 : 360 - angle;
}

int VirtualJoystick::AngleDir(Vec3 targetDir, Vec3 right, Vec3 up) {
  return -static_cast<int>(glm::sign(glm::dot(glm::cross(right, targetDir), up)));
}

Object* VirtualJoystick::GetPointerOverUIObject(Vec2 position) { return Pointers::Raycast(position); }
