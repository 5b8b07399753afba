#pragma once

#include <optional>

#include "game/stations/staffed_counter.h"

// Where walk-in customers order. It has a stack of the cafe's coffee and one of its food.
class Counter : public StaffedCounter {
 public:
  Counter() : StaffedCounter(2) {}

  const ItemStack& GetCoffeeList() const { return _stacks[kCoffee]; }
  const ItemStack& GetFoodList() const { return _stacks[kFood]; }
  Object& CoffeeParent() const { return *GetCoffeeList().anchor; }
  Object& FoodParent() const { return *GetFoodList().anchor; }
  // None unless the counter sells that kind.
  std::optional<Bay> BayFor(ItemType kind);

  // The cashier's seconds an item, from level 1 on. The list stays the slot's.
  void SetTuning(std::span<const float> workerSellTimer) { _workerSellTimer = workerSellTimer; }
  std::span<const float> WorkerSellTimer() const { return _workerSellTimer; }
  // Restore saved counts, whatever the cap.
  void SetItemCount(int count);
  void SetFoodCount(int count);

  // For the deposit zone: coffee if the barista has any, else food.
  void StartStorage();
  void StopStorage();

  void Clear() override;
  void Declare(Fields& f) override;
  void OnEnable() override;

  bool isPlayerStorageCoffeeEnter = false;
  bool isPlayerStorageFoodEnter = false;
  bool workerStorageCoffeeEnter = false;
  bool workerStorageFoodEnter = false;

 private:
  enum { kCoffee, kFood };

  Bay CoffeeBay();
  Bay FoodBay();
  bool IsBeingStocked() const override;
  float CashierTime() const override;
  void OnCashierStarts() override;
  void OnPlayerServes() override;

  std::span<const float> _workerSellTimer;
};

// The counter's deposit zone.
class CounterStorage : public WalkInZone {
 public:
  void Declare(Fields& f) override;
  void Validate() const override { Require(_counter, "needs counter"); }

 private:
  void OnPlayerEnter() override { _counter->StartStorage(); }
  void OnPlayerExit() override { _counter->StopStorage(); }

  Ref<Counter> _counter;
};
