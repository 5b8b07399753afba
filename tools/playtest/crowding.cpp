/*
 * Multiplies the guests and the machine stock of the current stage by a factor, and counts what
 * the pools have given out. Apply can run again and again: a stage is scaled once, while the racks
 * are worked out once and handed to their machine on each call.
 */
#include "tools/playtest/crowding.h"

#include <utility>

#include "game/director/game_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"

void Crowding::Apply() {
  if (_factor == 1) return;
  Crowd(Game().CurStageData());
  for (const Ref<Node>& node : Game().Nodes()) {
    const auto* machine = dynamic_cast<const CoffeeMachineNode*>(node.Get());
    if (machine && machine->coffeeMachine) Stock(*machine->coffeeMachine, *machine->coffeeMachineData);
  }
}

namespace {

size_t CountUsed(std::span<const ObjectPool> pools) {
  size_t count = 0;
  for (const ObjectPool& pool : pools) count += pool.UsedList().size();
  return count;
}

}  // namespace

size_t Crowding::GuestCount() {
  const ObjectPoolManager& pools = Pools();
  return CountUsed(pools.CustomerObjectPool()) + CountUsed(pools.CustomerVIPObjectPool()) +
         CountUsed(pools.CarObjectPool()) + CountUsed(pools.CarVIPObjectPool());
}

size_t Crowding::ItemCount() { return CountUsed(Pools().ItemObjectPool()); }

void Crowding::Crowd(Stage& stage) {
  // The first visit finds a fresh false and sets it. Without this a factor of 3 would grow to 9
  // and 27 on later calls.
  if (std::exchange(_crowdedStages[&stage], true)) return;
  stage.maxCustomerCount *= _factor;
  stage.maxCarCount *= _factor;
  stage.customerSpawnTime /= static_cast<float>(_factor);
  stage.carSpawnTime /= static_cast<float>(_factor);
}

void Crowding::Stock(CoffeeMachine& machine, const CoffeeMachineData& data) {
  auto [found, isNew] = _racks.try_emplace(&machine);
  // Later calls reuse these sizes; only the delay is read anew.
  if (isNew) {
    for (const int rack : data.MaxValue()) found->second.push_back(rack * _factor);
  }
  machine.SetTuning(data.Delay(), found->second);
}
