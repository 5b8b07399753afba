/*
 * Decides what a worker does next, in rounds that repeat until something is found. A load in hand
 * goes first and leads to a delivery state. With empty hands one kind of chore is drawn, and the
 * nearest free station with such work is claimed; if there is none, the worker dozes and starts
 * over. Entering Idle releases the last claim, so a round begins with no job.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "foundation/util/yielders.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/search.h"
#include "game/characters/worker_states/states.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

namespace Worker_State {
namespace {

constexpr float kThinkTime = 0.1f;

// DrawChore casts a random number to this type, so the order matters: Packages stands last because
// a draw between the first two leaves it out.
enum class Chore { Table, CoffeeMachine, Packages };

// The bottom item speaks for the whole stack. Null means that no delivery fits it.
const State<Worker>* DeliveryOf(ItemType type) {
  if (type == ItemType::EmptyCup) return &DeliveryToTrashBox::instance();
  if (IsPackage(type)) return &DeliveryPackages::instance();
  return IsCoffeeOrFood(type) ? &DeliveryCoffee::instance() : nullptr;
}

Chore DrawChore() {
  if (Game().Tables().empty()) return Chore::CoffeeMachine;
  const auto isClean = [](const Ref<Table>& table) { return table->Owner().IsActive() && !table->IsDirty(); };
  // With no clean table left, cleaning comes before the other chores. A table that is switched off
  // does not count as clean.
  if (std::ranges::none_of(Game().Tables(), isClean)) return Chore::Table;
  const bool sellsPackages = !Game().DriveCarCounters().empty() && !Game().PackageTables().empty();
  return static_cast<Chore>(Random::Range(0, sellsPackages ? 3 : 2));
}

// Whether the stacks for that kind will be full once the workers have delivered what they carry. Whoever
// fetched more would stand waiting with it, and the cafe would stop for good if all of them did.
bool IsOversupplied(ItemType kind) {
  // Two bays of 10 with 6 and 5 in stock or on the way, and two workers carrying 4 and 5, make 20
  // of 20, so no more is fetched.
  int capacity = 0;
  int supply = 0;
  const auto count = [&](const std::optional<Bay>& bay) {
    if (!bay || bay->kind != kind || !bay->station->IsLive()) return;
    capacity += bay->cap;
    supply += bay->stock->CountWithInbound();
  };
  for (Counter* counter : Game().Counters()) count(counter->BayFor(kind));
  for (PackageTable* table : Game().PackageTables()) count(table->IngredientBay());
  for (const Worker* worker : CurStage().Workers()) {
    if (worker->GetItems().BottomType() == kind) supply += worker->GetItems().Count();
  }
  // With no live bay for the kind the capacity is 0, and 0 of 0 must not pass for full.
  return capacity > 0 && supply >= capacity;
}

// Claims the nearest free bay among the stations that have work, and sets out for it.
template <class Station>
bool Take(Worker& worker, const auto& stations, Bay (Station::*bayOf)(), auto hasWork, const Travel& travel) {
  BestBay nearest;
  for (Station* station : stations) {
    if (!hasWork(*station)) continue;
    nearest.Offer((station->*bayOf)(), glm::distance(station->Owner().Position(), worker.Owner().Position()));
  }
  if (!nearest.bay) return false;
  // Claimed before setting out, as the walk gives up without a claim.
  worker.Claim(*nearest.bay);
  worker.SetSleeping(false);
  travel.SetOut(worker, *nearest.bay->spot);
  return true;
}

bool TakeChore(Worker& worker) {
  const auto isDirty = [](const Table& table) { return table.IsDirty(); };
  const auto hasCoffee = [](const CoffeeMachine& machine) {
    return !machine.Ingredients().IsEmpty() && !IsOversupplied(machine.IngredientType());
  };
  const auto hasPackages = [](const PackageTable& table) { return !table.StorageItems().IsEmpty(); };
  // One chore is tried in a round; if it has no work, the next round draws again.
  switch (DrawChore()) {
    case Chore::Table:
      return Take(worker, Game().Tables(), &Table::CleaningBay, isDirty, MoveToTable::instance());
    case Chore::CoffeeMachine:
      return Take(worker, Game().CoffeeMachines(), &CoffeeMachine::Rack, hasCoffee,
                  MoveToCoffeeMachine::instance());
    case Chore::Packages:
      return Take(worker, Game().PackageTables(), &PackageTable::PackageBay, hasPackages,
                  MoveToPackageTableItem::instance());
  }
  return false;
}

}  // namespace

// Every job that is given up ends here, so no claim can outlast its job.
void Idle::Enter(Worker& worker) const {
  worker.Release();
  worker.StopInPlace();
  Job::Enter(worker);
}

Routine Idle::Run(Worker& worker) const {
  // The pause also keeps Idle and DeliveryToTrashBox from entering each other without end when
  // there is no trash box.
  co_await Yielders::WaitForSeconds(kThinkTime);
  worker.CarryAnimation();
  if (const State<Worker>* delivery = DeliveryOf(worker.GetItems().BottomType())) {
    worker.SetSleeping(false);
    co_return worker.ChangeState(*delivery);
  }
  if (worker.GetItems().IsEmpty() && TakeChore(worker)) co_return;
  // Dozing for 0.5 s and then thinking for 0.1 s makes 0.6 s between two looks.
  worker.SetSleeping(true);
  co_await Yielders::WaitForSeconds(kRetryTime);
  worker.ChangeState(*this);
}

}  // namespace Worker_State
