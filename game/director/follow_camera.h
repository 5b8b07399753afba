#pragma once

#include "game/director/singleton.h"

class Camera;

// The camera's rig. It keeps its offset from the barista, except while it pans away to show something.
class FollowCamera : public Singleton<FollowCamera> {
 public:
  // Where it stands when it follows; where it is, when there is no barista.
  Vec3 GetFollowPosition() const;
  void SnapToPlayer() { Owner().SetPosition(GetFollowPosition()); }
  Vec2 ChangeWorldToScreen(Vec3 position) const;

  // The barista neither walks nor starts anything meanwhile.
  bool IsPanning() const { return IsFollowingMode && !following; }
  // Moves to `point`, runs `arrival`, rests and comes back: 1.3 s in all. It takes over from any other pan.
  void Pan(Vec3 point, const Action& arrival = {});
  // A pan in following mode; otherwise only `arrival`, at once.
  void Show(Vec3 point, const Action& arrival = {});
  // A pan that first lets another one be seen. Dropped while the game is loading.
  Routine CameraMove(Ref<Object> target);
  // Stays where it is until `following` is set again. A pan's arrival is dropped.
  void Halt();

  // Moves the barista up the screen by so much of its height, easing there, so that a panel over the lower
  // part leaves him in view. 0 puts him back in the middle.
  void RaisePlayer(float screenFraction) { _raiseTarget = screenFraction; }

  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset) { _offset = offset; }
  Object& ThisTransform() const { return Owner(); }
  Camera& GetCamera() const;

  void Declare(Fields& f) override;
  void Validate() const override { Require(static_cast<bool>(_camera), "needs a camera"); }
  void OnCreate() override;
  void OnLateFrame() override;

  bool IsFollowingMode = false;
  bool following = true;

 private:
  Ref<Camera> _camera;
  Vec3 _offset{-20, 20, -25};
  Action _arrival;
  float _raise = 0;
  float _raiseTarget = 0;
};
