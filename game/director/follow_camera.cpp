#include "game/director/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/characters/player.h"
#include "game/director/game_manager.h"

namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kRestTime = 0.7f;
// How long a pan waits for one that is under way.
constexpr float kPatience = 0.71f;

}  // namespace

void FollowCamera::Declare(Fields& f) {
  f("camera", _camera);
  f("offset", _offset);
  f("IsFollowingMode", IsFollowingMode);
}

void FollowCamera::OnCreate() { Singletons::followCamera = Instance(); }

// Late, so that it never trails the barista by a frame.
void FollowCamera::OnLateFrame() {
  if (IsFollowingMode && following) SnapToPlayer();
}

Camera& FollowCamera::GetCamera() const { return *_camera; }

Vec3 FollowCamera::GetFollowPosition() const {
  return Game().HasPlayer() ? Game().GetPlayer().Owner().Position() + _offset : Owner().Position();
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
