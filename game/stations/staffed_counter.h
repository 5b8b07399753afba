#pragma once

#include "game/stations/bay.h"
#include "game/stations/sale_point.h"

class Animator;

// A sale point that is stocked by hand and, from level 1 on, has a cashier who sells in the barista's place.
class StaffedCounter : public SalePoint {
 public:
  int Level() const { return _level; }
  // From 1 on, it shows the cashier and lights the sell board.
  void SetLevel(int level);
  bool HasCashier() const { return workerObject->IsActive(); }
  // The cap of each stack, for deposits only.
  int MaxItemValue() const { return _maxItemValue; }

  void Clear() override;
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  // "On" while someone is ready to sell.
  Ref<Animator> sellBoardAnimator;
  // The cashier, whose animator has "Work".
  Ref<Object> workerObject;
  Ref<Animator> workerAnimator;
  Ref<Worker> workerTarget;

 protected:
  using SalePoint::SalePoint;

  // Without a cashier, lights the board and sells if the first stack has anything.
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  Routine FoodSell() override;
  // The barista's deposit, and the sale that follows it if the barista is in the sell zone too.
  Routine Stock(Bay bay, void (*onStart)());

 private:
  virtual bool IsBeingStocked() const = 0;
  // Seconds before each item.
  virtual float CashierTime() const = 0;
  virtual void OnCashierStarts() {}
  virtual void OnCashierServes() {}

  Routine WorkerSell();
  Routine ServeAsCashier();
  bool IsCashierHeldUp() const { return isPlayerSellEnter || IsBeingStocked(); }

  int _maxItemValue = 50;
  int _level = 0;
};
