/*
 * Takes a table through its cycle. Seat and Vacate keep the chairs and customerList in step, Eat
 * consumes the stack, pays tips, dismisses the party and leaves garbage, and HandOutCups gives the
 * empty cups to a cleaner until Tidy removes the garbage. The garbage reference is itself the
 * dirty state, and cupCount carries the size of the meal over to the cleaning. Clear resets all of
 * this and also runs when the table is disabled.
 */
#include "game/stations/table.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/util/my_math.h"
#include "foundation/util/yielders.h"
#include "game/characters/customer.h"
#include "game/characters/customer_movement.h"
#include "game/characters/player.h"
#include "game/director/analytics_manager.h"
#include "game/director/tutorial.h"
#include "game/pads/money_area.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/pacer.h"
#include "game/stations/prices.h"
#include "game/stations/transfer.h"

namespace {

constexpr float kChairTurnTime = 0.3f;
constexpr float kMostAskew = 80;
// The share of an item's price that is left on the table.
constexpr float kLeastTip = 0.5f;
constexpr float kMostTip = 1;

// Kills a turn still in progress so that two tweens do not fight over the rotation. The angle is
// relative to the chair's stored rest angles, so 0 straightens it from any pose.
void TurnChair(const Chair& chair, float askew) {
  Tween::KillAll(*chair.chairTransform);
  Tween::RotateLocal(*chair.chairTransform, chair.chairFirstRotate + kUp * askew, kChairTurnTime);
}

float BiteTime(bool hasVIP) {
  const float time = CurStage().teaTimePerATea * Game().FoodEatSpeedBoost();
  return hasVIP ? time * Game().VipFoodEatTimeRate() : time;
}

}  // namespace

void Chair::Declare(Fields& f) {
  f("chairObject", chairObject);
  f("chairTargetTransform", chairTargetTransform);
  f("chairTransform", chairTransform);
  f("chairFirstRotate", chairFirstRotate);
}

void Table::Declare(Fields& f) {
  f("moneyArea", moneyArea);
  f("chairs", chairs);
  f("itemParent", _getItems.anchor);
  f("itemType", itemType);
  f("garbageType", garbageType);
  f("isBarTable", isBarTable);
  f("isSofaTable", isSofaTable);
}

void Table::Validate() const {
  Require(moneyArea && _getItems.anchor, "needs moneyArea and itemParent");
  // AnyGarbage picks by index without checking the size, so an empty list has to be ruled out
  // here.
  Require(!chairs.empty() && !garbageType.empty(), "needs at least one chair and one garbageType");
  Require(std::ranges::count(garbageType, GarbageType::Total) == 0, "Total is no garbageType");
  for (const Chair& chair : chairs) {
    Require(chair.chairObject && chair.chairTargetTransform,
            "each chair needs chairObject and chairTargetTransform");
  }
}

void Table::OnDisable() { Clear(); }

void Table::Clear() {
  // Comes first because a waiting Eat would take the emptied party for one that has finished
  // unloading, and would put garbage on the reset table.
  StopAllRoutines();
  playerCleanEnter = workerCleanEnter = false;
  workerTarget = {};
  _getItems.Clear();
  customerList.clear();
  garbage = nullptr;
  cupCount = 0;
  for (Chair& chair : chairs) {
    chair.isCustomer = false;
    chair.chairObject->SetActive(true);
    if (!chair.chairTransform) continue;
    // A turn still running would overwrite the rotation set next.
    Tween::KillAll(*chair.chairTransform);
    chair.chairTransform->SetLocalRotation(Euler(chair.chairFirstRotate));
  }
}

// Seats

bool Table::HasFreeChair() const { return !std::ranges::all_of(chairs, &Chair::isCustomer); }

// Goes by the markers that Seat hides, not by isCustomer, which is also set for someone on the
// way. With four chairs taken but only three customers seated, both HasFreeChair and IsFull are
// false.
bool Table::IsFull() const {
  return std::ranges::none_of(chairs, [](const Chair& chair) { return chair.chairObject->IsActive(); });
}

std::string_view Table::SitPose() const { return isSofaTable ? "SofaSit" : isBarTable ? "BarSit" : "Sit"; }

void Table::Seat(Customer& customer, int chairIndex) {
  customerList.emplace_back(&customer);
  chairs[chairIndex].chairObject->SetActive(false);
}

void Table::Vacate(const Customer& customer, int chairIndex) {
  std::erase(customerList, &customer);
  chairs[chairIndex].isCustomer = false;
  chairs[chairIndex].chairObject->SetActive(true);
}

// The meal

void Table::EatFood() { StartRoutine("Eat", Eat()); }

Routine Table::Eat() {
  // Someone who sat down earlier with a large order may not have finished unloading it.
  co_await WaitUntil([this] { return IsEverythingPutDown(); });
  // Counted before the loop empties the stack; each item eaten becomes one cup to clear.
  cupCount = _getItems.Count();
  if (Game().selectedTable == this) Game().selectedTable = nullptr;
  const bool hasVIP =
      std::ranges::any_of(customerList, [](const Ref<Customer>& guest) { return guest->isVIP; });
  const StageItem& coffee = CurStage().customerCoffeeOrder;
  const StageItem& food = CurStage().customerFoodOrder;
  const int coffeePrice = UnitPrice(coffee);
  const int foodPrice = UnitPrice(food);

  // The price carries over from item to item, so one that matches neither order is paid like the
  // item before it, or as coffee if it comes first. When both orders are of the same type, the
  // coffee price wins because it is tested last.
  for (int price = coffeePrice; !_getItems.IsEmpty();) {
    co_await Yielders::WaitForSeconds(BiteTime(hasVIP));
    Item& item = _getItems.TakeTop();
    if (item.itemType == food.itemType) price = foodPrice;
    if (item.itemType == coffee.itemType) price = coffeePrice;
    item.ReturnToPool();
    const float worth = Game().PlayerPriceUpBoost() * static_cast<float>(price);
    moneyArea->Owner().SetActive(true);
    // A price of 10 with a boost of 1.5 is worth 15; a draw of 0.7 makes that 10.5, which rounds
    // up to 11.
    moneyArea->AddMoneyCount(MyMath::Math::CeilToInt(worth * Random::Range(kLeastTip, kMostTip)));
  }
  DismissParty();
  SetGarbage(AnyGarbage());
}

// Both checks are needed: a guest's own stack can be empty while the last item is still inbound to
// the table.
bool Table::IsEverythingPutDown() const {
  const auto isDone = [](const Ref<Customer>& guest) { return guest->GetItems().IsEmpty(); };
  return _getItems.Inbound().empty() && std::ranges::all_of(customerList, isDone);
}

void Table::DismissParty() {
  while (!customerList.empty()) {
    Customer& customer = *customerList.front();
    customer.LeaveSeat();
    // Guarantees that the list shrinks on each pass, whether or not LeaveSeat has already removed
    // this customer; erasing someone absent does nothing.
    std::erase(customerList, &customer);
    customer.movement->Exit();
  }
}

// Dirt

GarbageType Table::AnyGarbage() const {
  // Relies on Range excluding its upper bound, since the size itself is no valid index.
  return garbageType[Random::Range(0, static_cast<int>(garbageType.size()))];
}

void Table::SetGarbage(GarbageType type) {
  // Keeps the garbage that is already there, so the table holds one pooled object at a time.
  if (IsDirty()) return;
  garbage = &Pools().PopFromPool(type, ItemParent().Position());
  for (const Chair& chair : chairs) {
    if (chair.chairTransform) TurnChair(chair, Random::Range(-kMostAskew, kMostAskew));
  }
  Tutorial::Complete(TutorialStep::TableGetsDirty);
}

// When restoring, SetGarbage goes first so that the saved type is kept; on a clean table a
// positive count would pick one at random. A count below 1 tidies up instead.
void Table::SetCupCount(int count) {
  cupCount = count;
  if (count < 1) {
    Tidy();
  } else if (!IsDirty()) {
    SetGarbage(AnyGarbage());
  }
}

void Table::Tidy() {
  if (!IsDirty()) return;
  Pools().PushToPool(garbage->garbageType, garbage->Owner());
  garbage = nullptr;
  for (const Chair& chair : chairs) {
    if (chair.chairTransform) TurnChair(chair, 0);
  }
}

// Cleaning

Bay Table::CleaningBay() {
  return {this, &Owner(), &_getItems, itemType, &playerCleanEnter, &workerCleanEnter, &workerTarget};
}

// Replaces the base handshake and does not call OnPlayerEnter. Because it waits for dirt, a
// barista already standing here starts cleaning when the meal ends; leaving before that cancels
// the wait.
Routine Table::TriggerEnter() {
  co_await NextFrame();
  if (!IsPlayUninterrupted()) co_return;
  co_await WaitUntil([this] { return IsDirty(); });
  CleaningTable();
}

void Table::CleaningTable() { StartRoutine("CleaningTableCoroutine", CleaningTableCoroutine()); }

Routine Table::CleaningTableCoroutine() {
  if (workerCleanEnter || IsBeingCleared()) co_return;
  playerCleanEnter = true;
  // Returning here leaves playerCleanEnter set until the barista walks out.
  if (!Barista().GetItems().Accepts(itemType)) co_return;
  if (Tutorial::Complete(TutorialStep::CleanTable)) Singletons::analyticsManager->TrashPickUp();
  co_await StartClearing(Barista());
  playerCleanEnter = false;
}

RoutineHandle Table::StartClearing(Character& cleaner) {
  return StartRoutine("Clearing", HandOutCups(&cleaner));
}

Routine Table::HandOutCups(Ref<Character> cleaner) {
  const int total = cupCount;
  // With no cups the loop does not run, so its own Tidy would not be reached.
  if (total < 1) Tidy();
  Pacer pacer = Pacer::For(total);
  for (int sent = 0; sent < total && cleaner->IsLive(); ++sent) {
    if (cleaner == &Barista()) PlayTransferFeedback(sent, total);
    Item& cup = Pools().PopFromPool(ItemType::EmptyCup);
    cup.Owner().SetPosition(ItemParent().Position());
    cleaner->Catch(cup, ItemStack::Landing::Square);
    // Done before the pacing wait, so the garbage goes together with the last cup: for three cups,
    // when sent is 2.
    if (sent == total - 1) Tidy();
    co_await pacer.Pace();
  }
}
