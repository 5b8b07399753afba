#pragma once

#include "game/build/area.h"
#include "game/stations/item_stack.h"
#include "game/stations/pacer.h"

// A pile where income lies until the barista walks over it. It is hidden while it is empty.
class MoneyArea : public Area, public ItemHolder {
 public:
  // No pile grows beyond this many stacks.
  static constexpr int kMostStacks = 1'000'000;

  MoneyArea();

  // The one way in for income, in money units. It is laid stack by stack.
  void AddMoneyCount(int count);
  bool IsAddMoney() const { return _unlaid > 0; }
  // Lays an amount in money units by itself, beside any batch, over about half a second.
  void LayMoney(int count);

  // The stacks that lie here.
  int StackCount() const { return _money.Count() + _buried; }
  // With those still to be laid and those on their way to the barista: what a save keeps.
  int UncollectedCount() const { return StackCount() + _unlaid + _layingAside + _flying; }
  // The coins that collecting one stack pays.
  int StackValue() const;
  // Restores it to this many stacks, at once.
  void SetMoneyCount(int count);
  // Forgets everything, for a stage change, which takes the stacks back itself.
  void Clear();

  void VisitStacks(const StackVisitor& visit) const override { visit(_money); }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The stacks that it starts with.
  int moneyCount = 10;
  // Money units in one stack.
  int moneyValueOffset = 1;

 private:
  Routine TriggerEnter() override;
  void OnPlayerExit() override;

  Routine AddMoneyUpdate();
  Routine LayMoneyCoroutine();
  void Lay(int stacks);
  void DropTopStack();

  Routine PickUpMoneyUpdate();
  void PickUpMoney();
  void SendToPlayer();
  void Land(Item& stack);
  void EndVisit();
  void HideIfEmpty();

  float _addMoneyTime = 0.05f;
  // Stacks that follow a flying one this closely are credited without a flight.
  float _moneyGetTime = 0.05f;
  // Seconds for collecting the whole pile.
  float _pickUpTime = 0.25f;

  ItemStack _money;
  // A pile is drawn only so high. The rest of it is just this number.
  int _buried = 0;
  int _unlaid = 0;
  // Still to be laid by LayMoney.
  int _layingAside = 0;
  int _flying = 0;
  bool _isActiveTrigger = false;
  bool _firstAdd = false;
  double _moneyGetTimer = 0;
  Pacer _pickUpPacer{0};
};
