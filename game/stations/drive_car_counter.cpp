/*
 * Runs the window that sells packages to cars, on top of StaffedCounter with a single stack. There
 * is one zone for both jobs: OnPlayerEnter stocks the window if the barista carries packages, and
 * otherwise leaves the visit to the base class.
 */
#include "game/stations/drive_car_counter.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/characters/player.h"
#include "game/director/tutorial.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"

namespace {

ItemType PackageType() { return CurStage().driveCarCoffeeOrder.itemType; }

void CompleteStockStep() { Tutorial::Complete(TutorialStep::StockWindow); }

}  // namespace

void DriveCarCounter::Declare(Fields& f) {
  StaffedCounter::Declare(f);
  f("itemParent", _stacks.front().anchor);
}

void DriveCarCounter::Clear() {
  StaffedCounter::Clear();
  isPlayerStorageEnter = workerStorageEnter = false;
}

Bay DriveCarCounter::PackageBay() {
  return {this,          &ItemParent(),         &_stacks.front(),
          PackageType(), &isPlayerStorageEnter, &workerStorageEnter,
          &workerTarget, MaxItemValue()};
}

void DriveCarCounter::SetTuning(float workerSellTimer, std::span<const int> sellPrice) {
  _workerSellTimer = workerSellTimer;
  // Only a view is kept, so the list must outlive its use here.
  _sellPrice = sellPrice;
}

void DriveCarCounter::SetItemCount(int count) { _stacks.front().Fill(PackageType(), count); }

bool DriveCarCounter::StartStorage() {
  // The result tells OnPlayerEnter whether this visit is for stocking.
  if (!Barista().Carries(PackageType())) return false;
  StartRoutine("Storage", Stock(PackageBay(), CompleteStockStep));
  return true;
}

void DriveCarCounter::StopStorage() {
  isPlayerStorageEnter = false;
  StopRoutine("Storage");
}

void DriveCarCounter::OnPlayerEnter() {
  if (StartStorage()) {
    sellBoardAnimator->SetBool("On", true);
  } else {
    StaffedCounter::OnPlayerEnter();
  }
}

void DriveCarCounter::OnPlayerExit() {
  StaffedCounter::OnPlayerExit();
  // How the visit began is not remembered, so leaving ends both serving and stocking.
  StopStorage();
}

// Level 0 needs its own case, because AtLevel would clamp -1 to the first entry. With bonuses 5
// and 8, level 0 gives 0, level 1 gives 5 and level 4 gives 8.
int DriveCarCounter::PriceBonus() const { return Level() >= 1 ? AtLevel(_sellPrice, Level() - 1) : 0; }

void DriveCarCounter::OnPlayerServes() { Tutorial::Complete(TutorialStep::ServeCar); }

void DriveCarCounterStorage::Declare(Fields& f) { f("driveCarCounter", _window); }
