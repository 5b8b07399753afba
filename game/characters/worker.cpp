/*
 * Turns what the worker states decide into walking, claiming and carrying. A claim is a link with
 * two ends: the station's pointer names the worker, and the worker keeps a copy of the bay.
 * Claimed checks both ends, so the states ask it again after a wait. OnDisable gives up the claim,
 * the stack and the routines together.
 */
#include "game/characters/worker.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"
#include "game/characters/worker_states/states.h"
#include "game/stations/cafe.h"
#include "game/stations/trash_box.h"

namespace {

// A boosted worker glides, and so barely moves its legs.
float StridePace() {
  const auto level = static_cast<float>(Game().WorkerMoveSpeedLevel());
  // The boost level is negative while no boost runs. At speed level 4 this gives 1.1 without a
  // boost and 0.34 with one.
  return Game().WorkerMoveSpeedBoostLevel() < 0 ? 1 + 0.025f * level : 0.3f + 0.01f * level;
}

}  // namespace

void Worker::Declare(Fields& f) {
  Character::Declare(f);
  f("speedParticle", _speedParticle);
  f("sleepBalloon", _sleepBalloon);
  f("moveSpeedBoostObject", moveSpeedBoostObject);
  f("capacityBoostObject", capacityBoostObject);
}

void Worker::OnEnable() {
  Character::OnEnable();
  ThisAgent().speed = CurStage().WorkerMoveSpeed();
  ThisAnimator().SetFloat("MoveSpeed", StridePace());
  ActiveSpeedParticle(Game().WorkerMoveSpeedBoost() != 1);
  _stateMachine.SetCurrentState(Worker_State::Idle::instance());
}

void Worker::OnDisable() {
  StopAllRoutines();
  Release();
  targetTrashBox = nullptr;
  _getItems.Clear();
  SetSleeping(false);
}

void Worker::Clear() {
  _getItems.Clear();
  if (IsLive()) ChangeState(Worker_State::Idle::instance());
  StopInPlace();
  CarryAnimation();
}

void Worker::Claim(const Bay& bay) {
  Release();
  *bay.claim = this;
  _claim = bay;
}

void Worker::Release() {
  // Goes through Claimed, so a bay that has since dropped this claim, or passed to another worker,
  // keeps its flags.
  if (const Bay* bay = Claimed()) {
    *bay->isWorkerInside = false;
    *bay->claim = nullptr;
  }
  _claim.reset();
}

const Bay* Worker::Claimed() const {
  return _claim && _claim->station && *_claim->claim == this ? &*_claim : nullptr;
}

void Worker::SendTo(Vec3 point) {
  // A tween still moving the object would fight the agent over its position.
  Tween::KillAll(Owner());
  NavAgent& agent = ThisAgent();
  if (!agent.IsEnabled() || !agent.IsOnMesh()) {
    if (const std::optional<Vec3> edge = Navigation::Get().NearestEdge(Owner().Position())) {
      // The agent is off during the move, so that it starts again from the mesh edge and not from
      // where it stood.
      agent.SetEnabled(false);
      Owner().SetPosition(*edge);
      agent.SetEnabled(true);
    }
  }
  agent.SetDestination(point);
}

void Worker::StopInPlace() {
  ThisAgent().ClearDestination();
  ThisAnimator().SetBool("Run", false);
}

bool Worker::IsNear(const Object& spot) const {
  return glm::distance(Owner().Position(), spot.Position()) <= Worker_State::kArrivalDistance;
}

bool Worker::HasSomewhereToGo() const { return ThisAgent().Destination().has_value(); }

void Worker::Catch(Item& item, ItemStack::Landing) {
  // The point is read before Add, while the top of the stack is still this item's place.
  item.FlyTo(_getItems.TopPoint(item.itemType), [this] { ItemReposition(); });
  _getItems.Add(item);
}

void Worker::SetSleeping(bool isSleeping) {
  if (_sleepBalloon) _sleepBalloon->SetActive(isSleeping);
}

void Worker::ActiveSpeedParticle(bool isActive) {
  if (_speedParticle) isActive ? _speedParticle->Play() : _speedParticle->Stop();
}
