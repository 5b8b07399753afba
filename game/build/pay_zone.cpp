/*
 * Takes payment from the barista step by step while he stands on a pad. TriggerEnter waits for its
 * turn and claims him, PayIn lowers the owed counts at once, and some of the paid units fly to the
 * pad. Each landing moves the gauge, and the last one calls OnPaid, then OnGaugeFull when the
 * gauge is full. Leaving stops the routine, but units already in the air still land. The owed
 * counts are what a restore brings back, so they run ahead of what the gauge shows.
 */
#include "game/build/pay_zone.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/ui/simple_loading.h"
#include "game/characters/player.h"
#include "game/director/sound_manager.h"
#include "game/director/user_options.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/pacer.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr Vec3 kEngagedScale{1.2f, 1, 1.2f};
constexpr float kScaleTime = 0.25f;
constexpr float kGaugeTime = 0.1f;
// After waiting for another pad.
constexpr float kHandoverPause = 0.1f;
// Beyond this many units, money is paid in about kChunkCount steps.
constexpr int kChunkThreshold = 1000;
constexpr int kChunkCount = 500;

int Held(ItemType type) {
  return type == ItemType::Money ? Game().MoneyCount() : Game().ItemCount().Of(type);
}

bool IsPlayerTaken() {
  return Barista().isAreaEnter || Velquin::Util::SimpleLoading::IsVisibleFullOfScreen();
}

void ScaleTo(Object& pad, Vec3 scale) {
  Tween::KillAll(pad);
  Tween::Scale(pad, scale, kScaleTime);
}

}  // namespace

// One visit's payment.
struct PayZone::Run {
  // Send divides by this, so a run must start with something owed, as OnPlayerEnter checks.
  int owedAtStart;
  // Money units in one step.
  int chunk;
  Pacer pacer;
};

void SetGauge(Object& slide, float height) {
  // A tween still running would overwrite the new height on its next update.
  Tween::KillAll(slide);
  slide.SetLocalScale({slide.LocalScale().x, height, slide.LocalScale().z});
}

void PayZone::Declare(Fields& f) {
  Area::Declare(f);
  f("slide", _slide);
  f("priceText", _priceText);
  f("createMoneyTime", _createMoneyTime);
}

void PayZone::Validate() const {
  Area::Validate();
  Require(_slide && _priceText, "needs slide and priceText");
}

void PayZone::OnCreate() {
  Area::OnCreate();
  SetUpOnce();
}

void PayZone::OnDisable() {
  Area::OnDisable();
  Release();
  Tween::KillAll(thisTransform());
  // Killing the tween may leave the pad enlarged, and it would reappear that way.
  thisTransform().SetLocalScale(Vec3(1));
  // Its end would otherwise finish a purchase in a cafe that the player has left. The restore does that.
  if (_slide) Tween::KillAll(*_slide);
}

// The price

void PayZone::SetUpOnce() {
  // A restore may come before OnCreate. The flag makes the later call do nothing, so the full
  // price does not replace the restored one.
  if (!std::exchange(_isSetUp, true)) SetUp();
}

int PayZone::MoneyOwed() const { return (_isSetUp ? _owed : ItemCounts(Price())).Of(ItemType::Money); }

void PayZone::AskFullPrice() {
  _owed = ItemCounts(Price());
  WritePrice();
  SetGauge(*_slide, 0);
}

void PayZone::SetPrice(const ItemCounts& cost) {
  SetUpOnce();
  // With a price of 100 money and 5 goods, a saved 150 money and no goods leaves 100 and 5 owed.
  _owed.Clear();
  for (const auto& [type, full] : Price())
    _owed[type] = cost.Has(type) ? std::min(cost.Of(type), full) : full;
  WritePrice();
  SetGauge(*_slide, GaugeHeight(_owed.Sum()));
}

void PayZone::WritePrice() { _priceText->SetText(UIManager::GetCreateCostText(_owed)); }

float PayZone::GaugeHeight(int left) const {
  const int total = ItemCounts(Price()).Sum();
  // With 200 in all, 50 left and a maximum of 1.6, the height is 150 / 200 * 1.6 = 1.2. An empty
  // price gives 0 instead of a division by zero.
  return total > 0 ? static_cast<float>(total - left) / static_cast<float>(total) * _slideMaxValue : 0;
}

// Holding the barista

Routine PayZone::TriggerEnter() {
  if (_holdsPlayer && IsPlayerTaken()) {
    // Two pads may be waiting, and only one of them can be next.
    do {
      co_await WaitWhile([] { return IsPlayerTaken(); });
      co_await Seconds(kHandoverPause);
    } while (IsPlayerTaken());
  }
  // There is no wait between the last check and this claim, so no other pad can get in between.
  _enterPlayer = true;
  if (_holdsPlayer) Barista().isAreaEnter = true;
  ScaleTo(thisTransform(), kEngagedScale);
  co_await Area::TriggerEnter();
}

void PayZone::OnPlayerEnter() {
  if (_owed.Sum() > 0 && !IsRoutineRunning("PayIn")) StartRoutine("PayIn", PayIn());
}

void PayZone::OnPlayerExit() {
  Relax();
  if (IsRoutineRunning("PayIn")) {
    // A stopped routine does not reach its own FinishPayIn, so the price text, the save and the
    // release are done here.
    StopRoutine("PayIn");
    FinishPayIn();
  }
  Release();
}

void PayZone::Release() {
  // Only a pad that has claimed the barista may free him; one still waiting would otherwise
  // release another pad's hold. Clearing the flag also makes a second call harmless.
  const bool wasHolding = std::exchange(_enterPlayer, false) && _holdsPlayer;
  if (wasHolding && Singletons::gameManager && Game().HasPlayer()) Barista().isAreaEnter = false;
}

void PayZone::Relax() { ScaleTo(thisTransform(), Vec3(1)); }

// Paying

Routine PayZone::PayIn() {
  int payable = 0;
  // Counts only what can be paid now, summed in 64 bits and then saturated, so that large amounts
  // do not overflow.
  for (const auto& [type, owed] : _owed) payable = Saturated(int64_t{payable} + std::min(Held(type), owed));
  Run run{_owed.Sum(), 1, Pacer::For(payable)};
  if (_paysInChunks && payable > kChunkThreshold) {
    // For 2600 payable units, a chunk is 5 and the pacer is set for 2600 / 5 + 1 = 521 steps. The
    // extra step covers a remainder.
    run.chunk = payable / kChunkCount;
    run.pacer = Pacer::For(payable / run.chunk + 1);
  }
  for (const CostItem& entry : Price()) co_await PayEntry(entry.itemType, run);
  FinishPayIn();
}

Routine PayZone::PayEntry(ItemType type, Run& run) {
  // What comes in during the visit waits for the next, and what has gone out meanwhile cannot be paid.
  int budget = Held(type);
  while (!Game().StageChangeWait()) {
    const int most = std::min({budget, Held(type), _owed.Of(type)});
    if (most <= 0) break;
    const int paid = type == ItemType::Money ? PayMoney(most, run) : PayItem(type, run);
    // Nothing is paid when the barista's top item is of another kind. The loop ends, and PayIn
    // goes on to the next entry of the price.
    if (paid == 0) break;
    budget -= paid;
    co_await run.pacer.Pace();
  }
}

int PayZone::PayMoney(int most, const Run& run) {
  const int units = std::min(most, run.chunk);
  // Lowered before TakeTurnToFly and Send, which both read what is left after this step.
  _owed[ItemType::Money] -= units;
  Game().AddMoney(-int64_t{units} * CurStage().MoneyUnit());
  if (TakeTurnToFly()) {
    Item& coin = Pools().PopFromPool(ItemType::Money);
    coin.Owner().SetPosition(Barista().Owner().Position() + kUp);
    Send(coin, run);
  }
  Game().ItemChange.Raise();
  return units;
}

int PayZone::PayItem(ItemType type, const Run& run) {
  if (Barista().GetItems().TopType() != type) return 0;
  --_owed[type];
  Item& item = Barista().TakeTop();
  TakeTurnToFly() ? Send(item, run) : item.ReturnToPool();
  return 1;
}

// Most units of a large payment are not seen. The last two always are.
bool PayZone::TakeTurnToFly() {
  // The last unit has to fly whatever the timer says, because only a landing with nothing left
  // calls OnPaid.
  if (Time::Now() - _createMoneyTimer <= _createMoneyTime && _owed.Sum() > 1) return false;
  _createMoneyTimer = Time::Now();
  return true;
}

void PayZone::Send(Item& unit, const Run& run) {
  const int left = _owed.Sum();
  // The pitch climbs from 1 towards 2: with 200 owed at the start and 50 left, it is 1.75.
  const float pitch = 1 + static_cast<float>(run.owedAtStart - left) / static_cast<float>(run.owedAtStart);
  const bool isMoney = unit.itemType == ItemType::Money;
  Singletons::soundManager->PlayFX(isMoney ? SoundId::GaugeMoneyFill : SoundId::GaugeFill, pitch);
  HapticTap();
  // What is left is captured now, since later steps lower the owed counts while this unit is in
  // the air.
  unit.FlyTo(thisTransform().Position() + kUp, [this, &unit, left] { Land(unit, left); });
}

void PayZone::Land(Item& unit, int left) {
  // Read before the unit goes back to the pool, where it may be reused.
  const ItemType type = unit.itemType;
  unit.ReturnToPool();
  WritePrice();
  // The last two units may land in one frame, and in either order.
  if (left > 0 && IsPaidOff()) return;
  // Killing the tween also drops its OnComplete. That is why a late unit has to return above, or
  // it would cancel the pending OnGaugeFull.
  Tween::KillAll(*_slide);
  const Tween gauge = Tween::Scale(*_slide, Tween::Y, GaugeHeight(left), kGaugeTime);
  if (left > 0) return;
  _lastLanded = type;
  gauge.OnComplete([this] { OnGaugeFull(); });
  OnPaid();
  Game().SaveInstanceData();
}

void PayZone::FinishPayIn() {
  WritePrice();
  // Once the price is paid off, Land saves when the last unit arrives, after OnPaid.
  if (!IsPaidOff()) Game().SaveInstanceData();
  Release();
}
