#pragma once

#include "game/stations/staffed_counter.h"

// The drive-through window, where cars buy packages. Its sell zone takes deposits too.
class DriveCarCounter : public StaffedCounter {
 public:
  DriveCarCounter() : StaffedCounter(1) {}

  const ItemStack& GetItems() const { return _stacks.front(); }
  Object& ItemParent() const { return *GetItems().anchor; }
  Bay PackageBay();

  // The cashier's seconds an item, and the bonus on each order from level 1 on. The list stays the slot's.
  void SetTuning(float workerSellTimer, std::span<const int> sellPrice);
  float WorkerSellTimer() const { return _workerSellTimer; }
  std::span<const int> SellPrice() const { return _sellPrice; }
  // Restores a saved count, whatever the cap.
  void SetItemCount(int count);

  // False, and nothing starts, unless the barista carries packages.
  bool StartStorage();
  void StopStorage();

  void Clear() override;
  void Declare(Fields& f) override;

  bool isPlayerStorageEnter = false;
  bool workerStorageEnter = false;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  bool IsBeingStocked() const override { return isPlayerStorageEnter || workerStorageEnter; }
  float CashierTime() const override { return _workerSellTimer; }
  int PriceBonus() const override;
  void OnPlayerServes() override;
  void OnCashierServes() override { OnPlayerServes(); }

  float _workerSellTimer = 0;
  std::span<const int> _sellPrice;
};

// The window's deposit zone.
class DriveCarCounterStorage : public WalkInZone {
 public:
  void Declare(Fields& f) override;
  void Validate() const override { Require(_window, "needs driveCarCounter"); }

 private:
  void OnPlayerEnter() override { _window->StartStorage(); }
  void OnPlayerExit() override { _window->StopStorage(); }

  Ref<DriveCarCounter> _window;
};
