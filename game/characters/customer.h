#pragma once

#include "game/characters/guest.h"
#include "game/stations/item_stack.h"

class Animator;
class CustomerMovement;
class NavAgent;
class Table;

// A guest on foot, who carries its order to a table. CustomerMovement runs its visit.
class Customer : public Guest, public ItemHolder {
 public:
  Customer() { speed = 3; }

  Animator& ThisAnimator() const;
  ItemStack& GetItems() { return _getItems; }
  Object& ItemParent() const { return *_getItems.anchor; }
  // The article it bought on its way out, if any.
  Goods* GetGoods() const { return _goods; }
  void Hold(Goods& article);

  // Marks the chair as taken, from now until LeaveSeat.
  void ReserveSeat(Table& at, int chair);
  void LeaveSeat();
  // Shows and hides each eating balloon once, so that the first real showing costs nothing.
  void BalloonTextOnOff() const;
  void ItemReposition() { _getItems.Lay(); }

  const OrderBalloon& Balloon() const override;
  Vec3 Expect(Item& item) override;
  void Receive(Item& item, bool completesOrder) override;
  void Depart() override;
  bool HasSomewhereToGo() const override;

  void VisitStacks(const StackVisitor& visit) const override { visit(_getItems); }
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override { BalloonTextOnOff(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<CustomerMovement> movement;
  // Off on the entry path and in a chair.
  Ref<NavAgent> navAgent;
  std::vector<Ref<Object>> eatBalloon;
  Ref<Object> eatBoostParticle;
  Ref<Table> table;
  int chairIndex = -1;

 private:
  SalePoint* ChooseCounter() const override;
  void DrawOrder() override;
  void OrderFood(int tableBonus);

  Ref<Animator> _thisAnimator;
  ItemStack _getItems;
  Ref<Goods> _goods;
};

class CustomerNormal : public Customer {
 public:
  void ReturnToPool() override;
  void Declare(Fields& f) override;

  CustomerType customerType = CustomerType::Customer01;
};

class CustomerVIP : public Customer {
 public:
  CustomerVIP() { isVIP = true; }
  void ReturnToPool() override;
  void Declare(Fields& f) override;

  CustomerVIPType customerType = CustomerVIPType::VIPCustomer01;
};
