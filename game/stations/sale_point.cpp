/*
 * Runs a guest queue and serves its head from the stacks. FoodSell waits for a guest whose order
 * is showing, then calls ServeOne at the Pacer's rate until nothing more can be sent. ServeOne
 * reduces the order at take-off, while the balloon and the payment follow the landings through
 * OnServed. The last landing starts GetFoodPrice, which pays and sends the guest off.
 */
#include "game/stations/sale_point.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "foundation/util/yielders.h"
#include "game/characters/guest.h"
#include "game/director/game_manager.h"
#include "game/pads/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/pacer.h"
#include "game/stations/prices.h"
#include "game/stations/transfer.h"

namespace {
constexpr float kDepartureDelay = 0.1f;
}

void SalePoint::Declare(Fields& f) { f("moneyArea", moneyArea); }

void SalePoint::Validate() const {
  Require(moneyArea, "needs moneyArea");
  for (const ItemStack& stack : _stacks) Require(stack.anchor, "needs an anchor for each of its stacks");
}

void SalePoint::OnEnable() {
  for (ItemStack& stack : _stacks) StartRoutine("Reposition", stack.KeepLaid());
}

void SalePoint::OnDisable() {
  StopAllRoutines();
  Clear();
}

void SalePoint::Clear() {
  isPlayerSellEnter = false;
  _queue.clear();
  for (ItemStack& stack : _stacks) stack.Clear();
}

void SalePoint::ItemReposition() {
  for (ItemStack& stack : _stacks) stack.Lay();
}

void SalePoint::VisitStacks(const StackVisitor& visit) const {
  for (const ItemStack& stack : _stacks) visit(stack);
}

void SalePoint::Join(Guest& guest) {
  // Joining twice keeps the guest's first place.
  if (PlaceOf(guest) < 0) _queue.emplace_back(&guest);
}

void SalePoint::Leave(const Guest& guest) { std::erase(_queue, &guest); }

int SalePoint::PlaceOf(const Guest& guest) const {
  const auto found = std::find(_queue.begin(), _queue.end(), &guest);
  return found == _queue.end() ? -1 : static_cast<int>(found - _queue.begin());
}

void SalePoint::OnPlayerExit() {
  isPlayerSellEnter = false;
  StopRoutine("FoodSell");
}

void SalePoint::StartPlayerSale() {
  // Stopping the earlier sale first leaves a single one running, so two loops never serve the same
  // guest.
  StopRoutine("FoodSell");
  isPlayerSellEnter = true;
  StartRoutine("FoodSell", FoodSell());
}

Routine SalePoint::FoodSell() {
  co_await WaitUntil([this] { return WaitingGuest() != nullptr; });
  OnPlayerServes();
  const Ref<Guest> guest = WaitingGuest();
  // Read before serving starts, because ServeOne shrinks the order with each item.
  const int total = guest->foodOrder.TotalCount();
  Pacer pacer = Pacer::For(total);
  for (int sent = 0; ServeOne(*guest); ++sent) {
    PlayTransferFeedback(sent, total);
    co_await pacer.Pace();
  }
}

Guest* SalePoint::WaitingGuest() const {
  Guest* head = _queue.empty() ? nullptr : _queue.front().Get();
  return head && !head->foodOrder.IsEmpty() && head->Balloon().IsShown() ? head : nullptr;
}

bool SalePoint::HasStock() const { return !std::ranges::all_of(_stacks, &ItemStack::IsEmpty); }

bool SalePoint::ServeOne(Guest& guest) {
  const auto isWanted = [&guest](const ItemStack& stack) {
    return guest.foodOrder.CountOf(stack.TopType()) > 0;
  };
  const auto stack = std::ranges::find_if(_stacks, isWanted);
  if (stack == _stacks.end()) return false;

  Item& item = stack->TakeTop();
  guest.foodOrder.TakeOne(item.itemType);
  // The copy is taken after TakeOne and travels with the item. For an order of two, the first item
  // carries 1 still owed and the second 0, so only the second pays. Reading guest.foodOrder on
  // landing could show 0 for both, as it counts items already sent, and the guest would pay twice.
  item.FlyTo(guest.Expect(item), [this, &guest, &item, stillOwed = guest.foodOrder] {
    guest.Receive(item, stillOwed.IsEmpty());
    OnServed(guest, stillOwed);
  });
  return true;
}

void SalePoint::OnServed(Guest& guest, const Order& stillOwed) {
  if (stillOwed.IsEmpty()) {
    StartRoutine("GetFoodPrice", GetFoodPrice(&guest));
  } else {
    // The balloon counts down as items land, not as they leave.
    guest.Balloon().Write(stillOwed, IconShift());
  }
}

int SalePoint::IconShift() const { return OrderBalloonManager::IconShift(Game().StageIndex()); }

Routine SalePoint::GetFoodPrice(Ref<Guest> guest) {
  guest->Balloon().SetShown(false);
  // The barista may have walked off while the last item was flying; then there is no handshake,
  // but the payment is still made.
  if (isPlayerSellEnter) StartHandshake();
  moneyArea->Owner().SetActive(true);
  // The sum is made in 64 bits, so it can't overflow before Saturated narrows it.
  moneyArea->AddMoneyCount(Saturated(int64_t{guest->foodPrice} + PriceBonus()));
  co_await Yielders::WaitForSeconds(kDepartureDelay);
  // The guest may be gone after the delay, so it is checked again. The money is already paid by
  // then.
  if (guest->IsLive()) guest->Depart();
}
