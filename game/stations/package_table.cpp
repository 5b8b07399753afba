/*
 * Moves coffees one by one from the ingredient stack to a four-slot tray, then swaps the full tray
 * for one package that flies to the item stack. Packaging does the timing, run either by the
 * packer once its object is active or by the barista standing in the zone, and CanPack gates every
 * coffee. Wrapping is a separate routine, so it survives the end of the barista's visit. The
 * storage and pickup zones fill and empty the outer stacks through bays, while Reposition keeps
 * them laid out and updates the sign.
 */
#include "game/stations/package_table.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/util/yielders.h"
#include "game/characters/player.h"
#include "game/director/tutorial.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/transfer.h"

namespace {

constexpr Vec3 kTrayPosition[PackageTable::kTraySlots] = {
    {-0.25f, 0, 0.25f}, {0.25f, 0, 0.25f}, {-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}};
constexpr float kSlotTime = 0.1f;
constexpr float kSignInterval = 0.1f;

// Resumes in the first frame at or after the game time `time`, and never in this one.
Wait Until(double time) { return Seconds(static_cast<float>(time - Time::Now())); }

void EndStockStep() { Tutorial::End(TutorialStep::StockPackageTable); }
void CompletePickupStep() { Tutorial::Complete(TutorialStep::PickUpPackage); }

}  // namespace

void PackageTable::Declare(Fields& f) {
  Area::Declare(f);
  f("sellBoardAnimator", sellBoardAnimator);
  f("workerObject", workerObject);
  f("workerAnimator", workerAnimator);
  f("ingredientType", ingredientType);
  f("ingredientsTransform", _storageIngredients.anchor);
  f("itemType", itemType);
  f("itemsTransform", _storageItems.anchor);
  f("coffeeTrayTransform", _tray.anchor);
  f("maxItemObject", _maxItemObject);
}

void PackageTable::Validate() const {
  Area::Validate();
  Require(_storageIngredients.anchor && _storageItems.anchor && _tray.anchor,
          "needs ingredientsTransform, itemsTransform and coffeeTrayTransform");
  Require(workerObject && workerAnimator && _maxItemObject,
          "needs workerObject, workerAnimator and maxItemObject");
  Require(IsCoffeeOrFood(ingredientType) && IsPackage(itemType), "must turn coffee into packages");
}

void PackageTable::OnEnable() {
  Area::OnEnable();
  StartRoutine("Reposition", Reposition());
  StartRoutine("WorkerPackaging", WorkerPackaging());
  if (sellBoardAnimator) sellBoardAnimator->SetBool("On", true);
}

void PackageTable::OnDisable() {
  Area::OnDisable();
  // Routines stop before the stacks are emptied, so none is left to work on them afterwards. A
  // full tray still waiting to be wrapped is therefore returned to the pools and makes no package.
  StopAllRoutines();
  Clear();
}

void PackageTable::Clear() {
  isPlayerIngredientEnter = isPlayerItemEnter = false;
  workerIngredientStorageEnter = workerItemPickupEnter = false;
  workerIngredientTarget = workerItemTarget = {};
  for (ItemStack* stack : {&_storageIngredients, &_storageItems, &_tray}) stack->Clear();
}

void PackageTable::VisitStacks(const StackVisitor& visit) const {
  for (const ItemStack* stack : {&_storageIngredients, &_storageItems, &_tray}) visit(*stack);
}

// The bay holds pointers to this table's own stack, flags and target, so whoever works through it
// changes the table itself and must not outlive it.
Bay PackageTable::IngredientBay() {
  return {this,
          _storageIngredients.anchor,
          &_storageIngredients,
          ingredientType,
          &isPlayerIngredientEnter,
          &workerIngredientStorageEnter,
          &workerIngredientTarget,
          _maxIngredientValue};
}

// No cap is given here, unlike in IngredientBay; the package limit is kept by IsFull, which
// packing checks.
Bay PackageTable::PackageBay() {
  return {this,
          _storageItems.anchor,
          &_storageItems,
          itemType,
          &isPlayerItemEnter,
          &workerItemPickupEnter,
          &workerItemTarget};
}

void PackageTable::SetTuning(std::span<const float> delay, std::span<const int> maxItemValue) {
  _delay = delay;
  _maxItemValue = maxItemValue;
}

bool PackageTable::IsFull() const {
  // Packages still in flight count too, so packing can't overshoot. With a limit of 3, two landed
  // and one flying already make it full.
  return _storageItems.CountWithInbound() >= AtLevel(_maxItemValue, _level);
}

void PackageTable::SetIngredientCount(int count) { _storageIngredients.Fill(ingredientType, count); }

void PackageTable::SetItemCount(int count) {
  _storageItems.Fill(itemType, count);
  // Set at once, so a restored count doesn't wait for the next Reposition round to show the sign.
  _maxItemObject->SetActive(IsFull());
}

Routine PackageTable::Reposition() {
  for (;;) {
    co_await Yielders::WaitForSeconds(kSignInterval);
    IngredientReposition();
    ItemReposition();
    _maxItemObject->SetActive(IsFull());
  }
}

// The zones

void PackageTable::StartStorage() {
  if (!Barista().Carries(ingredientType)) return;
  Bay bay = IngredientBay();
  // The bay is built anew for this call, so the change affects this deposit alone and not bays
  // handed to others.
  bay.capCountsInbound = false;
  StartRoutine("Storage", Deposit(bay, EndStockStep));
}

void PackageTable::StopStorage() {
  // A stopped routine takes no further step, so the flag is cleared here.
  isPlayerIngredientEnter = false;
  StopRoutine("Storage");
}

void PackageTable::StartPickUp() {
  if (_storageItems.IsEmpty()) return;
  StartRoutine("PickUp", Collect(PackageBay(), {CompletePickupStep, ItemStack::Landing::Square, true}));
}

void PackageTable::StopPickUp() {
  isPlayerItemEnter = false;
  StopRoutine("PickUp");
}

void PackageTableZone::Declare(Fields& f) { f("packageTable", _packageTable); }

// Packing

void PackageTable::OnPlayerEnter() {
  // While the packer is active it does the packing, and the barista must not start a second loop
  // on the same tray. The null packer means there is no animator to drive.
  if (!workerObject->IsActive()) StartRoutine("Packaging", Packaging(nullptr));
}

Routine PackageTable::WorkerPackaging() {
  co_await WaitUntil([this] { return workerObject->IsActive(); });
  // Packaging never finishes by itself, so the wait for the packer happens once per enabling.
  co_await Packaging(workerAnimator);
}

// Each wait is counted from the moment the last one was due, not from the frame that noticed it, so the
// packing keeps to its seconds at any frame rate.
Routine PackageTable::Packaging(Ref<Animator> packer) {
  for (;;) {
    if (packer) packer->SetBool("Work", CanPack());
    co_await WaitUntil([this] { return CanPack(); });
    // The schedule restarts from now after an idle spell; otherwise the time spent idle would be
    // made up with a burst of coffees. With a delay of 1 s, coffees move at 1, 2.1, 3.2 and 4.3 s,
    // and the tray is wrapped at 4.4 s.
    double due = Time::Now();
    do {
      if (packer) packer->SetBool("Work", true);
      due += AtLevel(_delay, _level);
      co_await Until(due);
      // Stock or room may have gone during the delay, so the condition is checked again before a
      // coffee is taken.
      if (!CanPack()) break;
      PutOnTray();
      due += kSlotTime;
      if (TrayCount() == kTraySlots) {
        // Its own routine, which the barista's leaving does not stop: a full tray always becomes a package.
        StartRoutine("Wrapping", Wrap(due));
        // Only the loop's own schedule moves on; Wrap was given the earlier time. The tray is thus
        // emptied a flight time before the loop asks CanPack again.
        due += Flyer::kFlightTime;
      }
      co_await Until(due);
    } while (CanPack());
  }
}

void PackageTable::PutOnTray() {
  Item& coffee = _storageIngredients.TakeTop();
  // A tween still running on the coffee would pull against the flight that starts below.
  Tween::KillAll(coffee.Owner());
  coffee.Owner().SetParent(_tray.anchor);
  // TrayCount() is read before the coffee is added, so it gives the free slot, 0 to 3. Adding
  // first would make the fourth coffee read index 4, past the end.
  coffee.ParabolaLocal(kTrayPosition[TrayCount()], Flyer::kFlightTime, Flyer::kArcHeight, nullptr);
  _tray.Add(coffee);
}

Routine PackageTable::Wrap(double due) {
  co_await Until(due);
  MakePackage();
}

void PackageTable::MakePackage() {
  // Emptying the tray is what lets CanPack hold again.
  _tray.ReturnAllToPool();
  Item& package = Pools().PopFromPool(itemType);
  package.Owner().SetPosition(_tray.anchor->Position());
  package.FlyTo(_storageItems.Expect(package, ItemStack::Landing::Square), [this, &package] {
    // The landing style must match the one given to Expect, which chose the spot the package flew
    // to.
    _storageItems.Land(package, ItemStack::Landing::Square);
    Tutorial::Complete(TutorialStep::PackageLands);
  });
}
