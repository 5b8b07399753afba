#pragma once

#include <span>
#include <string>

#include "game/build/area.h"
#include "game/director/costs.h"

class Item;
class Text;

// A pad that drains the barista's money and items until its price is met: every build zone and upgrade pad.
//
// A price is paid off, then its last unit lands (OnPaid), then the gauge fills up (OnGaugeFull). A save may
// fall anywhere in between, so a restore that finds nothing owed must finish the job.
class PayZone : public Area {
 public:
  // The height of a full gauge, unless its layout says otherwise.
  static constexpr float kGaugeHeight = 1.6f;

  // The full price of what is being bought; empty when there is nothing to buy.
  virtual std::span<const CostItem> Price() const = 0;
  // What it still asks, in units. Empty until it is first shown or restored.
  const ItemCounts& Owed() const { return _owed; }
  // The money units that it asks, or will ask once it is shown.
  int MoneyOwed() const;
  // Restores what was owed, whether or not the pad is shown. A kind of the price that `cost` lacks is owed in
  // full, and counts beyond the price are cut down to it.
  virtual void SetPrice(const ItemCounts& cost);
  // The barista is engaged with this pad.
  bool EnterPlayer() const { return _enterPlayer; }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnDisable() override;

 protected:
  // Once, when it is created or restored, whichever comes first.
  virtual void SetUp() = 0;
  // A save follows it.
  virtual void OnPaid() = 0;
  virtual void OnGaugeFull() = 0;
  // Starts the pay-in.
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  Routine TriggerEnter() override;

  void SetUpOnce();
  // Asks the whole price, with an empty gauge.
  void AskFullPrice();
  void ForgetPrice() { _owed.Clear(); }
  bool IsPaidOff() const { return !_owed.IsEmpty() && _owed.Sum() == 0; }
  // The kind of the unit whose landing paid the price off.
  ItemType LastLanded() const { return _lastLanded; }
  void Release();
  // Back to its normal size.
  void Relax();

  Ref<Object> _slide;
  float _slideMaxValue = kGaugeHeight;
  // Whether it waits for other pads to let go of the barista, and keeps them waiting.
  bool _holdsPlayer = true;
  // Whether a large sum of money moves several units a step.
  bool _paysInChunks = true;

 private:
  struct Run;

  Routine PayIn();
  Routine PayEntry(ItemType type, Run& run);
  int PayMoney(int most, const Run& run);
  int PayItem(ItemType type, const Run& run);
  bool TakeTurnToFly();
  void Send(Item& unit, const Run& run);
  void Land(Item& unit, int left);
  void FinishPayIn();
  void WritePrice();
  float GaugeHeight(int left) const;

  Ref<Text> _priceText;
  float _createMoneyTime = 0.05f;
  double _createMoneyTimer = 0;
  ItemCounts _owed;
  ItemType _lastLanded = ItemType::Money;
  bool _isSetUp = false;
  bool _enterPlayer = false;
};

// Sets a gauge bar's height at once.
void SetGauge(Object& slide, float height);
