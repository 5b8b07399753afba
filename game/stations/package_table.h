#pragma once

#include <span>

#include "game/build/area.h"
#include "game/stations/bay.h"

class Animator;

// Turns four coffees into one package. Its packer does that alone; while the packer is hidden, the barista
// does, by standing in the table's own zone. Coffee is left, and packages are taken, at two more zones.
class PackageTable : public Area, public ItemHolder {
 public:
  static constexpr int kTraySlots = 4;

  const ItemStack& StorageIngredients() const { return _storageIngredients; }
  const ItemStack& StorageItems() const { return _storageItems; }
  // Also the slot that the next coffee goes to.
  int TrayCount() const { return _tray.Count(); }
  int MaxIngredientValue() const { return _maxIngredientValue; }
  Bay IngredientBay();
  Bay PackageBay();

  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  // Seconds a coffee and the most packages, by level. The lists stay the slot's.
  void SetTuning(std::span<const float> delay, std::span<const int> maxItemValue);
  std::span<const float> Delay() const { return _delay; }
  std::span<const int> MaxItemValue() const { return _maxItemValue; }
  bool IsFull() const;

  // Restore saved counts, whatever the caps.
  void SetIngredientCount(int count);
  void SetItemCount(int count);
  void IngredientReposition() { _storageIngredients.Lay(); }
  void ItemReposition() { _storageItems.Lay(); }
  // Forgets its items, which the pools take back, and whoever was here.
  void Clear();

  // For the two zones.
  void StartStorage();
  void StopStorage();
  void StartPickUp();
  void StopPickUp();

  void VisitStacks(const StackVisitor& visit) const override;
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Animator> sellBoardAnimator;
  // The packer, whose animator has "Work".
  Ref<Object> workerObject;
  Ref<Animator> workerAnimator;
  ItemType ingredientType = ItemType::Coffee;
  ItemType itemType = ItemType::CoffeePackage;

  bool isPlayerIngredientEnter = false;
  bool isPlayerItemEnter = false;
  Ref<Worker> workerIngredientTarget;
  bool workerIngredientStorageEnter = false;
  Ref<Worker> workerItemTarget;
  bool workerItemPickupEnter = false;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override { StopRoutine("Packaging"); }

  Routine Reposition();
  Routine WorkerPackaging();
  Routine Packaging(Ref<Animator> packer);
  void PutOnTray();
  Routine Wrap(double due);
  void MakePackage();
  // Not while a full tray waits to be wrapped.
  bool CanPack() const { return !_storageIngredients.IsEmpty() && !IsFull() && TrayCount() < kTraySlots; }

  ItemStack _storageIngredients;
  ItemStack _storageItems;
  ItemStack _tray;
  Ref<Object> _maxItemObject;
  std::span<const float> _delay;
  std::span<const int> _maxItemValue;
  int _maxIngredientValue = 50;
  int _level = 0;
};

// A zone that works for a package table.
class PackageTableZone : public WalkInZone {
 public:
  void Declare(Fields& f) override;
  void Validate() const override { Require(_packageTable, "needs packageTable"); }

 protected:
  Ref<PackageTable> _packageTable;
};

class PackageTableStorage : public PackageTableZone {
  void OnPlayerEnter() override { _packageTable->StartStorage(); }
  void OnPlayerExit() override { _packageTable->StopStorage(); }
};

class PackageTablePickup : public PackageTableZone {
  void OnPlayerEnter() override { _packageTable->StartPickUp(); }
  void OnPlayerExit() override { _packageTable->StopPickUp(); }
};
