/*
 * Runs the counter for walk-in customers on top of StaffedCounter, with one stack for coffee and
 * one for food. Which items these are comes from the current stage on each call. The barista's
 * deposits start in StartStorage and the workers' go through BayFor, and both work on the same
 * stacks through a Bay.
 */
#include "game/stations/counter.h"

#include "app/core/inapp_review.h"
#include "engine/assets/fields.h"
#include "engine/storage/preferences.h"
#include "game/characters/player.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"

namespace {

constexpr std::string_view kReviewShownKey = "ShowReview";

ItemType CoffeeType() { return CurStage().customerCoffeeOrder.itemType; }
ItemType FoodType() { return CurStage().customerFoodOrder.itemType; }

void CompleteStockStep() { Tutorial::Complete(TutorialStep::StockCounter); }

}  // namespace

void Counter::Declare(Fields& f) {
  StaffedCounter::Declare(f);
  f("coffeeParent", _stacks[kCoffee].anchor);
  f("foodParent", _stacks[kFood].anchor);
}

void Counter::OnEnable() {
  StaffedCounter::OnEnable();
  // The flag is set before the call, so the music is already allowed when PlayBGM runs.
  Game().isEnablePlayBGM = true;
  Singletons::soundManager->PlayBGM();
}

void Counter::Clear() {
  StaffedCounter::Clear();
  isPlayerStorageCoffeeEnter = isPlayerStorageFoodEnter = false;
  workerStorageCoffeeEnter = workerStorageFoodEnter = false;
}

Bay Counter::CoffeeBay() {
  return {this,
          &CoffeeParent(),
          &_stacks[kCoffee],
          CoffeeType(),
          &isPlayerStorageCoffeeEnter,
          &workerStorageCoffeeEnter,
          &workerTarget,
          MaxItemValue()};
}

Bay Counter::FoodBay() {
  return {this,
          &CoffeeParent(),
          &_stacks[kFood],
          FoodType(),
          &isPlayerStorageFoodEnter,
          &workerStorageFoodEnter,
          &workerTarget,
          MaxItemValue()};
}

std::optional<Bay> Counter::BayFor(ItemType kind) {
  if (kind == CoffeeType()) return CoffeeBay();
  if (kind == FoodType()) return FoodBay();
  return std::nullopt;
}

void Counter::SetItemCount(int count) { _stacks[kCoffee].Fill(CoffeeType(), count); }

void Counter::SetFoodCount(int count) {
  // A stage whose food type is Total gets no food stack, whatever count was saved.
  if (FoodType() != ItemType::Total) _stacks[kFood].Fill(FoodType(), count);
}

void Counter::StartStorage() {
  // One call stocks one kind: a barista with 3 coffees and 2 foods starts only the coffee routine.
  if (Barista().Carries(CoffeeType())) {
    StartRoutine("StorageCoffee", Stock(CoffeeBay(), CompleteStockStep));
  } else if (Barista().Carries(FoodType())) {
    StartRoutine("StorageFood", Stock(FoodBay(), nullptr));
  }
}

void Counter::StopStorage() {
  // The flags are cleared here because a stopped routine no longer can, and IsBeingStocked would
  // stay true.
  isPlayerStorageCoffeeEnter = isPlayerStorageFoodEnter = false;
  StopRoutine("StorageCoffee");
  StopRoutine("StorageFood");
}

bool Counter::IsBeingStocked() const {
  return isPlayerStorageCoffeeEnter || isPlayerStorageFoodEnter || workerStorageCoffeeEnter ||
         workerStorageFoodEnter;
}

// Level 1 reads entry 0. With 3 entries, level 5 asks for entry 4 and gets the last one.
float Counter::CashierTime() const { return AtLevel(_workerSellTimer, Level() - 1); }

void Counter::OnCashierStarts() {
  // The stored key limits the review prompt to the first time a cashier starts, across sessions
  // too.
  if (Preferences::GetBool(kReviewShownKey)) return;
  Velquin::Core::InappReview::Show();
  Preferences::SetBool(kReviewShownKey, true);
}

void Counter::OnPlayerServes() { Tutorial::Complete(TutorialStep::SellCoffee); }

void CounterStorage::Declare(Fields& f) { f("counter", _counter); }
