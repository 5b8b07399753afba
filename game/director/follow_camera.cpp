#include "game/director/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/characters/player.h"
#include "game/director/game_manager.h"

namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kRestTime = 0.7f;
// How long a pan waits for one that is under way.
constexpr float kPatience = 0.71f;
// How quickly a raise eases in, per second.
constexpr float kRaiseRate = 6;

}  // namespace

void FollowCamera::Declare(Fields& f) {
  f("camera", _camera);
  f("offset", _offset);
  f("IsFollowingMode", IsFollowingMode);
}

void FollowCamera::OnCreate() { Singletons::followCamera = Instance(); }

// Late, so that it never trails the barista by a frame.
void FollowCamera::OnLateFrame() {
  _raise += (_raiseTarget - _raise) * std::min(1.0f, kRaiseRate * Time::UnscaledDelta());
  if (IsFollowingMode && following) SnapToPlayer();
}

Camera& FollowCamera::GetCamera() const { return *_camera; }

Vec3 FollowCamera::GetFollowPosition() const {
  if (!Game().HasPlayer()) return Owner().Position();
  const Vec3 player = Game().GetPlayer().Owner().Position();
  if (_raise == 0) return player + _offset;
  // A step toward the camera along the floor lifts everything on the screen. This is the step that lifts the
  // barista by the view's whole height.
  const Object& lens = _camera->Owner();
  const Vec3 forward = lens.Forward();
  const float depth = glm::dot(player - lens.Position(), forward);
  const float viewHeight = 2 * depth * std::tan(glm::radians(_camera->fieldOfView) / 2);
  const Vec3 towardCamera = -glm::normalize(Vec3(forward.x, 0, forward.z));
  return player + _offset + towardCamera * (_raise * viewHeight / -forward.y);
}

Vec2 FollowCamera::ChangeWorldToScreen(Vec3 position) const { return Vec2(_camera->WorldToScreen(position)); }

void FollowCamera::Pan(Vec3 point, const Action& arrival) {
  RunOnce(_arrival);  // Whoever is overtaken still counts on theirs.
  Halt();
  _arrival = arrival;
  Tween::Move(Owner(), point + _offset, kMoveTime).OnComplete([this] {
    Tween::Move(Owner(), GetFollowPosition(), kMoveTime).After(kRestTime).OnComplete([this] {
      following = true;
    });
    RunOnce(_arrival);
  });
}

void FollowCamera::Show(Vec3 point, const Action& arrival) {
  if (IsFollowingMode) return Pan(point, arrival);
  if (arrival) arrival();
}

Routine FollowCamera::CameraMove(Ref<Object> target) {
  co_await NextFrame();
  if (Game().isLoading) co_return;
  if (Tween::IsTweening(Owner())) co_await Seconds(kPatience);
  if (target && !Game().isLoading) Pan(target->Position());
}

void FollowCamera::Halt() {
  Tween::KillAll(Owner());
  _arrival = nullptr;
  following = false;
}
