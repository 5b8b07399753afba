/*
 * Turns the joystick's push into steps over the navigation mesh, once a frame. A push turns the
 * root toward its direction, moves the agent along the root's new forward and bends the carried
 * stack; without one, a routine lets the stack swing back upright. The body follows the root's
 * facing in either case, which makes it lag a little. Walking and settling both write _lean, so
 * one must stop before the other starts.
 */
#include "game/characters/player_move.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/director/follow_camera.h"
#include "game/stations/cafe.h"

namespace {

constexpr float kLeastInputSquared = 1e-10f;
constexpr float kFullLean = -2;
constexpr float kLeanRate = 20;

struct Swing {
  float lean;
  float seconds;
};
// The stack tips past upright, back a little and then stands straight, in 0.25 seconds altogether.
constexpr Swing kSettle[] = {{1, 0.1f}, {-0.3f, 0.05f}, {0, 0.1f}};

// What closing `rate / 60` of a gap sixty times a second closes in this frame, so it feels alike at any rate.
float ShareThisFrame(float rate) {
  // A rate of 20 closes 1/3 of the gap in 1/60 second. At 30 frames a second it closes 1 -
  // (2/3)^2, or 5/9, which is the same as two of those steps.
  constexpr float kTunedFrameRate = 60;
  return 1 - std::pow(1 - Saturate(rate / kTunedFrameRate), Time::SmoothDelta() * kTunedFrameRate);
}

Vec2 JoystickInput() {
  const Joystick* joystick = Singletons::Joystick;
  return joystick && joystick->IsHeld() ? joystick->Direction() : Vec2{};
}

}  // namespace

void PlayerMove::Declare(Fields& f) { f("rotateSpeed", rotateSpeed); }

void PlayerMove::Validate() const { Require(Owner().Find<Player>(), "needs a Player on its object"); }

void PlayerMove::OnCreate() { _player = Owner().Find<Player>(); }

void PlayerMove::OnFrame() {
  const Vec2 input = JoystickInput();
  if (glm::dot(input, input) < kLeastInputSquared) {
    Stop();
  } else {
    Tween::KillAll(Owner());
    // While the game loads, the barista neither walks nor stops. A panning camera counts as
    // letting go.
    if (!Game().isLoading) Singletons::followCamera->IsPanning() ? Stop() : Walk(input);
  }
  TurnToward(_player->ThisObjectTransform(), Owner().Forward());
}

void PlayerMove::Walk(Vec2 input) {
  _player->ThisAnimator().SetBool(_player->onSegway ? "Segway" : "Run", true);
  const float cameraYaw = Camera::Main() ? EulerAngles(Camera::Main()->Owner().Rotation()).y : 0;
  Move(TurnAbout(kUp, cameraYaw) * InWorld(input), glm::length(input));
}

void PlayerMove::Stop() {
  _player->ThisAnimator().SetBool("Run", false);
  _player->ThisAnimator().SetBool("Segway", false);
  // Stop runs on each idle frame, so without this check the settling would start over and never
  // finish.
  if (_player->isStackItemsMove && !IsRoutineRunning("GetItemsMoveStop")) {
    StartRoutine("GetItemsMoveStop", GetItemsMoveStop());
  }
}

// It always walks the way it faces, so its turns are curves.
void PlayerMove::Move(Vec3 direction, float push) {
  NavAgent& agent = _player->ThisAgent();
  if (!agent.IsEnabled()) return;
  if (!agent.IsOnMesh()) return ReturnToMesh();
  // Turns before stepping, because the step follows the root's forward and not the pushed
  // direction.
  TurnToward(Owner(), direction);
  agent.Move(Owner().Forward() * (_player->MoveSpeed() * push * Time::SmoothDelta()));
  GetItemsMove(push);
}

void PlayerMove::ReturnToMesh() {
  // The agent stays off while the position is set by hand, and comes back on at the new spot.
  _player->ThisAgent().SetEnabled(false);
  if (const std::optional<Vec3> edge = Navigation::Get().NearestEdge(Owner().Position())) {
    Owner().SetPosition(*edge);
  } else {
    Owner().SetPosition(CurStage().firstPosition);
    Owner().SetRotation(Euler(0, 180, 0));
  }
  Singletons::followCamera->SnapToPlayer();
  _player->ThisAgent().SetEnabled(true);
}

void PlayerMove::TurnToward(Object& object, Vec3 direction) const {
  const float from = EulerAngles(object.Rotation()).y;
  const float turn = AngleBetween(from, ToDegrees(std::atan2(direction.x, direction.z)));
  object.SetRotation(TurnAbout(kUp, from + turn * ShareThisFrame(rotateSpeed)));
}

void PlayerMove::GetItemsMove(float push) {
  StopRoutine("GetItemsMoveStop");
  _player->isStackItemsMove = true;
  _lean = Lerp(_lean, kFullLean * push, ShareThisFrame(kLeanRate));
  _player->GetItems().Bend(_lean);
}

Routine PlayerMove::GetItemsMoveStop() {
  float elapsed = 0;
  for (const Swing& swing : kSettle) {
    // Time left over from one swing counts toward the next. With frames of 0.04 seconds, the first
    // swing ends at 0.12 and the second starts at 0.02.
    for (const float from = _lean; elapsed < swing.seconds; elapsed += Time::Delta()) {
      _lean = Lerp(from, swing.lean, Eased(Ease::QuadOut, elapsed / swing.seconds));
      _player->GetItems().Bend(_lean);
      co_await NextFrame();
    }
    _lean = swing.lean;
    elapsed -= swing.seconds;
  }
  // Must be cleared first, since ItemReposition does nothing while it is set.
  _player->isStackItemsMove = false;
  _player->ItemReposition();
}
