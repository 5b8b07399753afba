/*
 * Runs the steps that the worker's errands share: walking to a spot, taking items from a bay and
 * putting them down. SetOut leads to the work state, either directly or by way of the walk. The
 * claim and the barista's presence are tested again after waits, since both can change while a
 * routine sleeps. What is still in hand after giving up is left for Idle to deliver.
 */
#include "game/characters/worker_states/errands.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/util/yielders.h"
#include "game/characters/turning.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/states.h"
#include "game/stations/cafe.h"

namespace Worker_State {
namespace {

void GiveUp(Worker& worker) { worker.ChangeState(Idle::instance()); }

bool MustYield(const Worker& worker) { return !worker.Claimed() || *worker.Claimed()->isPlayerInside; }

// Ends on a lost claim too, so whoever waits must look at the claim again.
auto WaitForPlayer(const Worker& worker) {
  return WaitWhile([&worker] { return worker.Claimed() && *worker.Claimed()->isPlayerInside; });
}

}  // namespace

void Job::Enter(Worker& worker) const { worker.StartRoutine("Job", Run(worker)); }

void Job::Exit(Worker& worker) const { worker.StopRoutine("Job"); }

void BayJob::Exit(Worker& worker) const {
  worker.Release();
  Job::Exit(worker);
}

void Travel::SetOut(Worker& worker, const Object& spot) const {
  if (worker.IsNear(spot)) return worker.ChangeState(Work());
  // Sent before the state changes, since Run and Excute read the agent's status, and an idle agent
  // there means giving up.
  worker.SendTo(spot.Position());
  worker.ChangeState(*this);
}

void Travel::Excute(Worker& worker) const {
  const NavAgent::Status status = worker.ThisAgent().GetStatus();
  if (status == NavAgent::Status::NoPath || status == NavAgent::Status::Idle || IsPointless(worker))
    GiveUp(worker);
}

bool Travel::IsPointless(const Worker& worker) const { return !worker.Claimed(); }

bool Fetch::IsPointless(const Worker& worker) const {
  return !worker.Claimed() || worker.Claimed()->stock->IsEmpty();
}

Routine Travel::Run(Worker& worker) const {
  NavAgent& agent = worker.ThisAgent();
  worker.ThisAnimator().SetBool("Run", agent.GetStatus() == NavAgent::Status::Walking);
  co_await WaitUntil(
      [&agent] { return agent.Destination() && agent.RemainingDistance() < kArrivalDistance; });
  // StopInPlace clears the destination, so the turn must come first.
  TurnToFace(worker.Owner(), *agent.Destination());
  worker.StopInPlace();
  const Bay* bay = worker.Claimed();
  // A trip to the trash box has no bay and goes straight on to its work.
  worker.ChangeState(bay && *bay->isPlayerInside ? Idle::instance() : Work());
}

Routine Pickup::Run(Worker& worker) const {
  co_await WaitForPlayer(worker);
  if (!worker.Claimed() || worker.Claimed()->stock->IsEmpty()) co_return GiveUp(worker);
  // A copy, as Claimed points into the worker's own record, which Release empties.
  const Bay bay = *worker.Claimed();
  *bay.isWorkerInside = true;
  worker.ThisAnimator().SetFloat("Carry", 1);
  while (!bay.stock->IsEmpty() && worker.GetItems().Count() < CurStage().WorkerMaxCount()) {
    // Tested before the take, so that no item leaves the stock once the barista is seen inside.
    if (MustYield(worker)) co_return GiveUp(worker);
    worker.Catch(bay.stock->TakeTop(), ItemStack::Landing::Square);
    co_await Yielders::WaitForSeconds(kItemTime);
  }
  co_await Yielders::WaitForSeconds(kPauseTime);
  worker.ChangeState(Delivery());
}

Routine Unload::Run(Worker& worker) const {
  ItemStack& load = worker.GetItems();
  co_await WaitForPlayer(worker);
  if (!worker.Claimed() || load.BottomType() != worker.Claimed()->kind) co_return GiveUp(worker);
  const Bay bay = *worker.Claimed();
  *bay.isWorkerInside = true;
  // With 4 items and room for 2, two stay in hand, and Idle sends the worker out again with them.
  while (!load.IsEmpty() && bay.HasRoom()) {
    bay.stock->Catch(load.TakeTop(), ItemStack::Landing::Slide);
    if (MustYield(worker)) co_return GiveUp(worker);
    co_await Yielders::WaitForSeconds(kItemTime);
  }
  worker.CarryAnimation();
  co_await Yielders::WaitForSeconds(kPauseTime);
  worker.ChangeState(Idle::instance());
}

}  // namespace Worker_State
