/*
 * Runs two ways of selling from the same stacks: the barista's sale, started on entry or after a
 * deposit, and an endless cashier routine started in OnEnable. The cashier's active object
 * switches between them: once SetLevel shows it, entry and deposit no longer start a barista sale,
 * and WorkerSell gets past its first wait. The cashier still pauses while the barista is in the
 * sell zone or the counter is being stocked.
 */
#include "game/stations/staffed_counter.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "foundation/util/yielders.h"
#include "game/characters/guest.h"
#include "game/characters/player.h"
#include "game/stations/cafe.h"
#include "game/stations/transfer.h"

void StaffedCounter::Declare(Fields& f) {
  SalePoint::Declare(f);
  f("sellBoardAnimator", sellBoardAnimator);
  f("workerObject", workerObject);
  f("workerAnimator", workerAnimator);
  f("maxItemValue", _maxItemValue);
}

void StaffedCounter::Validate() const {
  SalePoint::Validate();
  Require(sellBoardAnimator && workerObject && workerAnimator,
          "needs sellBoardAnimator, workerObject and workerAnimator");
}

void StaffedCounter::OnEnable() {
  SalePoint::OnEnable();
  StartRoutine("WorkerSell", WorkerSell());
}

void StaffedCounter::OnDisable() {
  SalePoint::OnDisable();
  sellBoardAnimator->SetBool("On", false);
  workerAnimator->SetBool("Work", false);
}

void StaffedCounter::Clear() {
  SalePoint::Clear();
  workerTarget = {};
}

void StaffedCounter::SetLevel(int level) {
  _level = level;
  if (level < 1) return;
  workerObject->SetActive(true);
  sellBoardAnimator->SetBool("On", true);
}

void StaffedCounter::OnPlayerEnter() {
  if (HasCashier()) return;
  sellBoardAnimator->SetBool("On", true);
  if (!_stacks.front().IsEmpty()) StartPlayerSale();
}

void StaffedCounter::OnPlayerExit() {
  SalePoint::OnPlayerExit();
  if (!HasCashier()) sellBoardAnimator->SetBool("On", false);
}

Routine StaffedCounter::FoodSell() {
  if (!Barista().isAreaEnter) co_await SalePoint::FoodSell();
}

Routine StaffedCounter::Stock(Bay bay, void (*onStart)()) {
  co_await Deposit(bay, onStart);
  // Deposit leaves this flag set when the barista has none of the bay's kind, so there is no
  // delivery to follow up.
  if (*bay.isPlayerInside) co_return;
  // The last item may still be in the air when Deposit returns.
  co_await Yielders::WaitForSeconds(Flyer::kFlightTime);
  co_await WaitUntil([this] { return HasStock(); });
  if (!HasCashier() && sellBoardAnimator->GetBool("On")) StartPlayerSale();
}

Routine StaffedCounter::WorkerSell() {
  co_await WaitUntil([this] { return HasCashier(); });
  OnCashierStarts();
  for (;;) {
    co_await WaitUntil([this] { return !IsCashierHeldUp() && HasStock() && WaitingGuest(); });
    workerAnimator->SetBool("Work", true);
    co_await ServeAsCashier();
    workerAnimator->SetBool("Work", false);
  }
}

Routine StaffedCounter::ServeAsCashier() {
  const float time = CashierTime();
  co_await Yielders::WaitForSeconds(time);
  OnCashierServes();
  const Ref<Guest> guest = WaitingGuest();
  // The first wait comes before the guest is looked up, so it never has the VIP rate. With a time
  // of 2 and a rate of 0.5, a VIP's order of three waits 2, 1 and 1 seconds, with none after the
  // last item.
  while (guest && ServeOne(*guest) && !guest->foodOrder.IsEmpty()) {
    co_await Yielders::WaitForSeconds(guest->isVIP ? time * Game().VipFoodSellTimeRate() : time);
    co_await WaitWhile([this] { return IsCashierHeldUp(); });
  }
}
