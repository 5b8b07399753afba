/*
 * Chooses the station where a load goes, claims its bay and sends the worker there. DeliveryCoffee
 * weighs counters against package tables, while DeliveryPackages looks at the drive-through
 * counters; both score a bay by how many items lie on it. If no free bay has room, the worker
 * keeps its load, waits and tries again.
 */
#include "engine/core/random.h"
#include "foundation/util/yielders.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/search.h"
#include "game/characters/worker_states/states.h"
#include "game/stations/cafe.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"

namespace Worker_State {
namespace {

BestBay Emptiest(const auto& stations, auto bayOf) {
  BestBay best;
  for (const auto& station : stations) {
    const std::optional<Bay> bay = bayOf(*station);
    // The count decides, not the share that is filled: 3 items of 4 beat 5 of 20.
    if (bay && bay->HasRoom()) best.Offer(*bay, static_cast<float>(bay->stock->Count()));
  }
  return best;
}

void Deliver(Worker& worker, const Bay& bay, const Travel& travel) {
  // Claimed first, because SetOut may start the unloading at once, and that gives up without a
  // claim.
  worker.Claim(bay);
  travel.SetOut(worker, *bay.spot);
}

bool DeliverCoffee(Worker& worker, ItemType kind) {
  const BestBay counter = Emptiest(Game().Counters(), [kind](Counter& at) { return at.BayFor(kind); });
  const BestBay table = Emptiest(Game().PackageTables(), [kind](PackageTable& at) {
    return at.ingredientType == kind ? std::optional(at.IngredientBay()) : std::nullopt;
  });
  if (!counter.bay && !table.bay) return false;
  // A side without a bay scores infinity and so loses to the other. The return above keeps two
  // infinities from reaching the coin toss.
  if (counter.score == table.score ? Random::Range(0, 2) == 0 : counter.score < table.score) {
    Deliver(worker, *counter.bay, MoveToCounter::instance());
  } else {
    Deliver(worker, *table.bay, MoveToPackageTable::instance());
  }
  return true;
}

}  // namespace

Routine DeliveryCoffee::Run(Worker& worker) const {
  co_await Yielders::WaitForSeconds(kPauseTime);
  if (worker.GetItems().IsEmpty()) co_return worker.ChangeState(Idle::instance());
  if (DeliverCoffee(worker, worker.GetItems().BottomType())) co_return;
  co_await Yielders::WaitForSeconds(kRetryTime);
  worker.ChangeState(*this);
}

Routine DeliveryPackages::Run(Worker& worker) const {
  co_await Yielders::WaitForSeconds(kPauseTime);
  if (!worker.GetItems().IsEmpty()) {
    const BestBay window =
        Emptiest(Game().DriveCarCounters(), [](DriveCarCounter& at) { return at.PackageBay(); });
    if (window.bay) co_return Deliver(worker, *window.bay, MoveToDriveCarCounter::instance());
    // Idle then finds the packages still in hand and leads back here.
    co_await Yielders::WaitForSeconds(kRetryTime);
  }
  worker.ChangeState(Idle::instance());
}

}  // namespace Worker_State
