#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/director/singleton.h"

// A touch pad that reports a direction on the ground and its angle, and can snap that to sixteen directions.
// It keeps to one finger, and lets go while a popup is open. Its object must be something that a touch can
// hit.
class VirtualJoystick : public Singleton<VirtualJoystick> {
 public:
  static constexpr int kDirections = 16;

  // (x, 0, z), at most 1 long.
  Vec3 InputVector() const { return _inputVector; }
  // Counter-clockwise from right, 0 up to 360.
  float InputAngle() const { return _inputAngle; }
  float Horizontal() const { return _inputVector.x; }
  float Vertical() const { return _inputVector.z; }
  Vec2 Direction() const { return Normalized(Vec2(Horizontal(), Vertical())); }
  bool IsMove() const;

  // Turn the input to an angle, or to one of the sixteen directions, and keep its length.
  void ChangeFormDegree(float degree);
  void ChangeFormRadianArray(int radianIndex);

  // Counter-clockwise from `right`, seen from above: 0 up to 360.
  static float ContAngle(Vec3 targetDir, Vec3 right);
  // 1 if `targetDir` lies counter-clockwise of `right`, -1 if clockwise, and 0 if in line.
  static int AngleDir(Vec3 targetDir, Vec3 right, Vec3 up);
  static Object* GetPointerOverUIObject(Vec2 position);
  static bool IsPointerOverUIObject(Vec2 position) { return GetPointerOverUIObject(position) != nullptr; }

  // Puts the pad back where it rests.
  void InitPosition() const { _pad->SetAnchoredPosition(_restPosition); }
  // Lets go of the pad, and keeps its finger.
  void JoystickClear();

  void Declare(Fields& f) override;
  void Validate() const override { Require(_pad && _knob, "needs bgTransform and joystickTransform"); }
  void OnCreate() override;
  void OnFrame() override;

  bool IsEnableTouch = true;
  // The last input, which stays when the finger lifts.
  Vec3 CurrentDirection{};
  // The pad's finger has lifted.
  Event<> TouchInputEvent;

 private:
  static constexpr int kNoFinger = -1;

  void FollowTouches();
  const Touch* FingersTouch() const;
  void SetInput(Vec2 position);

  Ref<Widget> _pad;
  Ref<Widget> _knob;
  Vec2 _restPosition{};
  Vec3 _inputVector{};
  float _inputAngle = 0;
  // A finger that began on the pad drags it.
  bool _touched = false;
  int _touchFingerId = kNoFinger;
};
