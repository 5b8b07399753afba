#pragma once

#include <vector>

#include "game/stations/bay.h"
#include "game/stations/walk_in_zone.h"

class Character;
class Customer;
class MoneyArea;

struct Chair {
  void Declare(Fields& f);

  // A marker that is hidden while someone sits here.
  Ref<Object> chairObject;
  // Where the customer sits.
  Ref<Object> chairTargetTransform;
  // The model, which is left askew after a meal; optional. It is tidy at these local angles.
  Ref<Object> chairTransform;
  Vec3 chairFirstRotate{};
  // Someone sits here or is on the way.
  bool isCustomer = false;
};

// A dining table. Once every chair is taken the party eats and tips, item by item, and leaves it dirty. A
// dirty table takes no customers until the barista or a worker has cleared its cups.
class Table : public WalkInZone, public ItemHolder {
 public:
  // What the party has put down.
  ItemStack& GetItems() { return _getItems; }
  Object& ItemParent() const { return *_getItems.anchor; }
  void AddItem(ItemType type) { _getItems.Fill(type, 1); }
  void ItemReposition() { _getItems.Lay(); }

  bool IsDirty() const { return static_cast<bool>(garbage); }
  bool HasFreeChair() const;
  bool IsFull() const;
  // The animator's bool for sitting here.
  std::string_view SitPose() const;
  void Seat(Customer& customer, int chairIndex);
  // Frees the chair, whether the customer sat down or not.
  void Vacate(const Customer& customer, int chairIndex);
  void EatFood();

  // The barista's cleaning. Walking away does not stop it.
  void CleaningTable();
  // Hands every cup to `cleaner`, whatever it can carry, and tidies up with the last. One at a time.
  RoutineHandle StartClearing(Character& cleaner);
  bool IsBeingCleared() const { return IsRoutineRunning("Clearing"); }
  Bay CleaningBay();

  // Restore a save, in this order.
  void SetGarbage(GarbageType type);
  void SetCupCount(int count);
  // Forgets its party, items and garbage, which the pools take back, and whoever was here.
  void Clear();

  void VisitStacks(const StackVisitor& visit) const override { visit(_getItems); }
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnDisable() override;

  Ref<MoneyArea> moneyArea;
  std::vector<Chair> chairs;
  ItemType itemType = ItemType::EmptyCup;
  // Those who are seated.
  std::vector<Ref<Customer>> customerList;
  // What a meal may leave.
  std::vector<GarbageType> garbageType;
  Ref<Garbage> garbage;
  bool isBarTable = false;
  bool isSofaTable = false;
  // Means something only while it is dirty.
  int cupCount = 0;
  bool playerCleanEnter = false;
  Ref<Worker> workerTarget;
  bool workerCleanEnter = false;

 private:
  Routine TriggerEnter() override;
  void OnPlayerExit() override { playerCleanEnter = false; }
  Routine CleaningTableCoroutine();
  Routine HandOutCups(Ref<Character> cleaner);

  Routine Eat();
  bool IsEverythingPutDown() const;
  void DismissParty();
  GarbageType AnyGarbage() const;
  void Tidy();

  ItemStack _getItems;
};
