#pragma once

#include <span>
#include <vector>

#include "game/stations/item_stack.h"
#include "game/stations/order.h"
#include "game/stations/walk_in_zone.h"

class Guest;
class MoneyArea;

// A place where guests queue and the first is served from its stacks, item by item. When the last item lands
// the order is paid into the money pile and the guest is sent on. Its own zone is where the barista sells.
class SalePoint : public WalkInZone, public ItemHolder {
 public:
  // The head comes first. Guests join and leave by themselves.
  std::span<const Ref<Guest>> Queue() const { return _queue; }
  void Join(Guest& guest);
  void Leave(const Guest& guest);
  // -1 for one who is not in the queue.
  int PlaceOf(const Guest& guest) const;

  // Forgets its queue, its items, which the pools take back, and whoever was here.
  virtual void Clear();
  // Lays every stack out.
  void ItemReposition();

  void VisitStacks(const StackVisitor& visit) const override;
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<MoneyArea> moneyArea;
  // The barista stands here and will serve the next guest too.
  bool isPlayerSellEnter = false;

 protected:
  explicit SalePoint(int stackCount) : _stacks(stackCount) {}

  void OnPlayerExit() override;
  void StartPlayerSale();
  // The barista serves one guest, as far as the stock goes.
  virtual Routine FoodSell();

  // The head of the queue once it has ordered, until all of its order is on the way.
  Guest* WaitingGuest() const;
  bool HasStock() const;
  // Sends the guest one item from the first stack that has something wanted on top. False if none has.
  bool ServeOne(Guest& guest);

  // Earlier ones are served first.
  std::vector<ItemStack> _stacks;

 private:
  virtual void OnPlayerServes() = 0;
  virtual int IconShift() const;
  virtual int PriceBonus() const { return 0; }

  void OnServed(Guest& guest, const Order& stillOwed);
  Routine GetFoodPrice(Ref<Guest> guest);

  std::vector<Ref<Guest>> _queue;
};

// The active one with the shortest queue, the first of equals; null if none is active.
SalePoint* ShortestQueue(const auto& salePoints) {
  SalePoint* best = nullptr;
  for (SalePoint* point : salePoints) {
    if (point->Owner().IsActive() && (!best || point->Queue().size() < best->Queue().size())) best = point;
  }
  return best;
}
