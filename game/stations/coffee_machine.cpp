/*
 * Fills a rack with one kind of item on a timer and hands the items to whoever collects them.
 * MakeIngredients runs while the machine is enabled and alternates between producing and waiting
 * for room, with SetRunning keeping the visuals and the sound in step. The barista and the workers
 * both reach the stack through the Bay that Rack returns, which points at this machine's own
 * flags. Level picks the delay and the rack size from lists that SetTuning only views.
 */
#include "game/stations/coffee_machine.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"
#include "foundation/util/yielders.h"
#include "game/characters/player.h"
#include "game/director/tutorial.h"
#include "game/director/user_options.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"
#include "game/stations/transfer.h"

namespace {

constexpr float kWarmUpTime = 0.6f;

void CompletePickupSteps() {
  Tutorial::Complete(TutorialStep::PickUpCoffee);
  Tutorial::Complete(TutorialStep::PickUpCoffeeToPack);
}

}  // namespace

CoffeeMachine::CoffeeMachine() {
  _ingredients.rows = 2;
  _ingredients.yaw = 90;
}

void CoffeeMachine::Declare(Fields& f) {
  Area::Declare(f);
  f("coffeeTransform", _ingredients.anchor);
  f("animator", _animator);
  f("audioSource", _audioSource);
  f("steam", _steam);
  f("ingredientType", _ingredientType);
  f("maxObject", _maxObject);
  f("raw", _ingredients.rows);
  f("col", _ingredients.columns);
}

void CoffeeMachine::Validate() const {
  Area::Validate();
  Require(_ingredients.anchor && _animator && _maxObject, "needs coffeeTransform, animator and maxObject");
  Require(_ingredients.rows > 0 && _ingredients.columns > 0, "raw and col must be above 0");
  Require(IsCoffeeOrFood(_ingredientType), "can only make coffee or food");
}

void CoffeeMachine::OnEnable() {
  Area::OnEnable();
  StartRoutine("Reposition", _ingredients.KeepLaid());
  StartRoutine("MakeIngredients", MakeIngredients());
}

void CoffeeMachine::OnFrame() {
  // Muting follows the option on each frame, and leaves starting and stopping the sound to
  // SetRunning.
  if (_audioSource) _audioSource->SetMuted(!UserOptions::EnableSound());
}

void CoffeeMachine::OnDisable() {
  Area::OnDisable();
  // The routines stop before Clear empties the rack, so none of them goes on working with it.
  StopAllRoutines();
  Clear();
}

void CoffeeMachine::Clear() {
  isPlayerEnter = workerPickupEnter = false;
  workerTarget = {};
  _ingredients.Clear();
}

Bay CoffeeMachine::Rack() {
  // The cap is left at 0, so HasRoom is false and the rack serves only for taking items.
  return {this,           _ingredients.anchor, &_ingredients, _ingredientType,
          &isPlayerEnter, &workerPickupEnter,  &workerTarget};
}

void CoffeeMachine::SetTuning(std::span<const float> delay, std::span<const int> maxValue) {
  _delay = delay;
  _maxValue = maxValue;
}

// Without tuning AtLevel gives 0, so even an empty rack counts as full and nothing is made. With
// sizes 4, 6 and 8, level 5 uses 8.
bool CoffeeMachine::IsFull() const { return _ingredients.Count() >= AtLevel(_maxValue, _level); }

void CoffeeMachine::GetItem(ItemType type) {
  if (!IsFull()) _ingredients.Fill(type, 1);
}

void CoffeeMachine::SetCount(int count) {
  // A saved 9 on an empty rack of 6 restores 6.
  for (int i = 0; i < count && !IsFull(); ++i) GetItem(_ingredientType);
  _maxObject->SetActive(IsFull());
}

Routine CoffeeMachine::MakeIngredients() {
  for (;;) {
    co_await Yielders::WaitForSeconds(kWarmUpTime);
    co_await WaitWhile([this] { return Tween::IsTweening(thisTransform()); });
    SetRunning(!IsFull());
    // A full rack holds the routine here, switched off, until something is taken.
    co_await WaitWhile([this] { return IsFull(); });

    SetRunning(true);
    while (!IsFull()) {
      // The delay is read anew for each item, so a new level counts from the next one. The
      // exchange uses up firstCreate, which spares just one wait.
      if (!std::exchange(firstCreate, false)) co_await Yielders::WaitForSeconds(AtLevel(_delay, _level));
      GetItem(_ingredientType);
    }
    SetRunning(false);
  }
}

void CoffeeMachine::SetRunning(bool isRunning) {
  _maxObject->SetActive(!isRunning);
  _animator->SetBool("On", isRunning);
  if (_steam) isRunning ? _steam->Play() : _steam->Stop();
  if (_audioSource) isRunning ? _audioSource->Play() : _audioSource->Stop();
}

void CoffeeMachine::OnPlayerEnter() { StartRoutine("PickupIngredients", PickupIngredients()); }

void CoffeeMachine::OnPlayerExit() {
  // A stopped routine cannot clear the flag itself, and a set flag would keep workers from
  // claiming the rack.
  isPlayerEnter = false;
  StopRoutine("PickupIngredients");
}

Routine CoffeeMachine::PickupIngredients() {
  co_await Collect(Rack(), {CompletePickupSteps, ItemStack::Landing::Slide});
  if (Barista().GetItems().Accepts(_ingredientType)) isPlayerEnter = false;
}
