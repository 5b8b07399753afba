/*
 * Gives a customer on foot its order, its stack and its seat, and clears up after it when it is
 * disabled. Drinks and food come from two order lines of the stage, bought items land on the
 * customer's own stack, and Depart hands control to CustomerMovement, which calls back to reserve
 * a seat. Since customers are pooled, OnDisable has to undo what the visit left behind.
 */
#include "game/characters/customer.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/customer_movement.h"
#include "game/director/tutorial.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/prices.h"
#include "game/stations/show_only.h"
#include "game/stations/table.h"

namespace {

constexpr int kVipFoodFactor = 2;

int DrawCount(const StageItem& line, int tableBonus) {
  return Random::Range(tableBonus + line.minCount, tableBonus + line.maxCount + 1);
}

// Until the first table is cleared, orders stay small enough for one trip.
int WithinTutorialLimit(int count) {
  constexpr int kLimit = 2;
  // Counts up to the limit pass unchanged; a larger one, say 5, is drawn again as 1 or 2 rather
  // than cut to 2.
  return count > kLimit && Tutorial::IsBefore(TutorialStep::ThrowEmptyCup) ? Random::Range(1, kLimit + 1)
                                                                           : count;
}

bool IsOnTheMenu(ItemType food) {
  return std::ranges::any_of(Game().CoffeeMachines(), [food](const Ref<CoffeeMachine>& machine) {
    return machine->Owner().IsActive() && machine->IngredientType() == food;
  });
}

}  // namespace

void Customer::Declare(Fields& f) {
  Guest::Declare(f);
  f("animator", _thisAnimator);
  f("movement", movement);
  f("navAgent", navAgent);
  f("itemParent", _getItems.anchor);
  f("eatBalloon", eatBalloon);
  f("eatBoostParticle", eatBoostParticle);
}

void Customer::Validate() const {
  Require(_thisAnimator && movement && navAgent && _getItems.anchor && eatBoostParticle,
          "needs animator, movement, navAgent, itemParent and eatBoostParticle");
}

void Customer::OnEnable() {
  Guest::OnEnable();
  StartRoutine("Reposition", _getItems.KeepLaid());
}

void Customer::OnDisable() {
  Guest::OnDisable();
  LeaveSeat();
  HideAll(eatBalloon);
  navAgent->SetEnabled(false);
  _getItems.ReturnAllToPool();
  if (_goods) Pools().PushToPool(_goods->goodsType, _goods->Owner());
  // Forgotten once pooled, so that a second disabling does not push the same article again.
  _goods = nullptr;
}

Animator& Customer::ThisAnimator() const { return *_thisAnimator; }

bool Customer::HasSomewhereToGo() const {
  // On the entry path the path itself decides; after it the agent does, whose destination WalkTo
  // sets and StopWalking clears.
  return movement->inPathEnd ? navAgent->Destination().has_value() : movement->IsUnderWay();
}

void Customer::Hold(Goods& article) {
  _goods = &article;
  article.Owner().SetParent(&ItemParent(), Keep::LocalPose);
  article.Owner().SetLocalPosition({});
  _thisAnimator->SetFloat("Carry", 1);
}

void Customer::ReserveSeat(Table& at, int chair) {
  table = &at;
  chairIndex = chair;
  at.chairs[chair].isCustomer = true;
}

void Customer::BalloonTextOnOff() const {
  for (Object* balloon : eatBalloon) {
    if (!balloon) continue;
    balloon->SetActive(true);
    balloon->SetActive(false);
  }
}

void Customer::LeaveSeat() {
  // Vacate needs the chair index, so both fields are cleared after it. Without a table it is
  // skipped, which lets ChairCheck and OnDisable call this at any time.
  if (table) table->Vacate(*this, chairIndex);
  table = nullptr;
  chairIndex = -1;
  eatBoostParticle->SetActive(false);
}

// Ordering

SalePoint* Customer::ChooseCounter() const { return ShortestQueue(Game().Counters()); }

const OrderBalloon& Customer::Balloon() const { return Singletons::orderBalloonManager->CustomerOrder(); }

void Customer::DrawOrder() {
  const int bonus = TableBonus();
  const StageItem& line = CurStage().customerCoffeeOrder;
  // A VIP's extra is fixed, not drawn: with a bonus of 1 and a line of 1 to 3, a draw of 2 to 4
  // becomes 6 to 8.
  const int count = DrawCount(line, bonus) + (isVIP ? bonus + line.maxCount : 0);
  OrderDrinks(line.itemType, WithinTutorialLimit(count), UnitPrice(line));
  // Has to follow the drinks, since OrderDrinks assigns foodPrice while OrderFood adds to it.
  if (IsOnTheMenu(CurStage().customerFoodOrder.itemType)) OrderFood(bonus);
}

void Customer::OrderFood(int tableBonus) {
  const StageItem& line = CurStage().customerFoodOrder;
  const int factor = isVIP ? kVipFoodFactor : 1;
  const int count = WithinTutorialLimit(DrawCount(line, tableBonus) * factor);
  foodOrder.Add(line.itemType, count);
  // For a VIP the factor is in the count and again in the price: a draw of 3 at a boosted price of
  // 10 makes 6 pieces for 120. The sum is formed in 64 bits, so that it does not overflow before
  // Saturated brings it back to an int.
  foodPrice = Saturated(int64_t{foodPrice} + MoneyProduct(count, BoostedPrice(UnitPrice(line)), factor));
}

Vec3 Customer::Expect(Item& item) { return _getItems.Expect(item, ItemStack::Landing::Square); }

void Customer::Receive(Item& item, bool) {
  _getItems.Land(item, ItemStack::Landing::Square);
  _thisAnimator->SetFloat("Carry", 1);
}

void Customer::Depart() { movement->ChairCheck(); }

// The two kinds

void CustomerNormal::Declare(Fields& f) {
  Customer::Declare(f);
  f("customerType", customerType);
}

void CustomerNormal::ReturnToPool() { Pools().PushToPool(customerType, Owner()); }

void CustomerVIP::Declare(Fields& f) {
  Customer::Declare(f);
  f("customerType", customerType);
  f("skins", _skins);
}

void CustomerVIP::ReturnToPool() { Pools().PushToPool(customerType, Owner()); }
