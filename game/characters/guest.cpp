/*
 * Keeps what customers and cars have in common: a place at a counter, an order with its price, and
 * looks that follow the cafe's decoration. Enabling resets the visit and joins the queue that the
 * derived class chooses; FoodOrderSet later has that class draw the order, once per visit, and
 * shows it.
 */
#include "game/characters/guest.h"

#include "engine/assets/fields.h"
#include "foundation/util/my_math.h"
#include "game/stations/cafe.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/prices.h"
#include "game/stations/sale_point.h"
#include "game/stations/show_only.h"

void Guest::Declare(Fields& f) {
  f("speed", speed);
  f("isVIP", isVIP);
  f("waitBalloon", waitBalloon);
}

void Guest::OnEnable() {
  // Leaves any counter kept from before, so that the guest does not stand in two queues.
  LeaveQueue();
  targetCounter = ChooseCounter();
  if (targetCounter) targetCounter->Join(*this);
  wavepointIndex = 0;
  foodOrder = {};
  foodPrice = 0;
  // Guests without skins stop here and do not subscribe.
  if (_skins.empty()) return;
  DecorationChange();
  Game().StageDecorationChange.Subscribe(this, [this] { DecorationChange(); });
}

void Guest::OnDisable() {
  LeaveQueue();
  // The game manager may already be gone when a scene is torn down.
  if (Singletons::gameManager) Game().StageDecorationChange.Unsubscribe(this);
}

void Guest::DecorationChange() const { ShowOnly(_skins, Game().StageDecoration()); }

int Guest::PlaceInQueue() const { return targetCounter ? targetCounter->PlaceOf(*this) : -1; }

void Guest::LeaveQueue() const {
  if (targetCounter) targetCounter->Leave(*this);
}

void Guest::FoodOrderSet() {
  if (!foodOrder.IsEmpty()) return;
  DrawOrder();
  FoodOrderUI();
}

void Guest::FoodOrderUI() const {
  if (foodOrder.IsEmpty()) return Balloon().SetShown(false);
  Singletons::orderBalloonManager->SetOrder(Balloon(), Owner().Position(), foodOrder);
}

void Guest::OrderDrinks(ItemType type, int count, int unitPrice) {
  foodOrder.Add(type, count);
  const float boosted = Game().PlayerPriceUpBoost() * static_cast<float>(unitPrice);
  // Rounding once over the line matters: 3 drinks at 5 with a boost of 1.1 and a VIP rate of 1.5
  // come to 24.75, so 25.
  foodPrice = isVIP ? MyMath::Math::CeilToInt(boosted * static_cast<float>(count) * Game().VipPriceRate())
                    : MoneyProduct(count, BoostedPrice(unitPrice));
}
