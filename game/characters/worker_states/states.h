/*
 * Joins the shared errands into a worker's whole round, by naming for each state the one that
 * follows. Coffee and packages go from Idle through a walk and a pickup to a delivery state, then
 * through a second walk to the unloading and back to Idle. Cleaning runs the same way from a table
 * to a trash box. A state is one const object that the workers share, so it must hold no data of
 * its own.
 */
#pragma once

#include "game/characters/worker_states/errands.h"

namespace Worker_State {

// Delivers what the worker holds, or else looks for a dirty table, coffee or packages, or else dozes.
class Idle : public Shared<Idle, Job> {
 public:
  void Enter(Worker& worker) const override;

 private:
  Routine Run(Worker& worker) const override;
};

// Choosing where a load goes

// Coffee or food goes to the emptiest counter or package table that takes it.
class DeliveryCoffee : public Shared<DeliveryCoffee, Job> {
  Routine Run(Worker& worker) const override;
};

// Packages go to a drive-through counter; if none can take them, Idle takes over and tries again.
class DeliveryPackages : public Shared<DeliveryPackages, Job> {
  Routine Run(Worker& worker) const override;
};

// A plain State with no routine: Enter picks the box and moves on at once.
class DeliveryToTrashBox : public Shared<DeliveryToTrashBox, State<Worker>> {
 public:
  void Enter(Worker& worker) const override;
};

// Working at a station

class PickupIngredients : public Shared<PickupIngredients, Pickup> {
  const State<Worker>& Delivery() const override { return DeliveryCoffee::instance(); }
};

class PickupPackages : public Shared<PickupPackages, Pickup> {
  const State<Worker>& Delivery() const override { return DeliveryPackages::instance(); }
};

// Unload learns the bay from the claim, so these three differ in type alone, which gives each its
// own instance.
class CounterStorage : public Shared<CounterStorage, Unload> {};
class PackageTableStorage : public Shared<PackageTableStorage, Unload> {};
class DriveCarCounterStorage : public Shared<DriveCarCounterStorage, Unload> {};

class CleanTable : public Shared<CleanTable, BayJob> {
  Routine Run(Worker& worker) const override;
};

class DumpTrash : public Shared<DumpTrash, Job> {
 public:
  void Exit(Worker& worker) const override;

 private:
  Routine Run(Worker& worker) const override;
};

// Getting there

template <class Self, class Then, class Errand = Travel>
class TravelTo : public Shared<Self, Errand> {
  const State<Worker>& Work() const override { return Then::instance(); }
};

// Built on Fetch, so the walk is given up if the stock runs out on the way.
class MoveToCoffeeMachine : public TravelTo<MoveToCoffeeMachine, PickupIngredients, Fetch> {};
class MoveToPackageTableItem : public TravelTo<MoveToPackageTableItem, PickupPackages, Fetch> {};
class MoveToCounter : public TravelTo<MoveToCounter, CounterStorage> {};
class MoveToDriveCarCounter : public TravelTo<MoveToDriveCarCounter, DriveCarCounterStorage> {};
class MoveToPackageTable : public TravelTo<MoveToPackageTable, PackageTableStorage> {};

class MoveToTable : public TravelTo<MoveToTable, CleanTable> {
  bool IsPointless(const Worker& worker) const override;
};

class MoveToTrashBox : public TravelTo<MoveToTrashBox, DumpTrash> {
  // The base test would give up here, since this trip has no claim.
  bool IsPointless(const Worker&) const override { return false; }
};

}  // namespace Worker_State
