/*
 * Moves the first cafe's guide along as the player does what its current step asks. The guide's
 * index, read as a TutorialStep, is the only state. End raises the event that closes a step, and
 * the index must have moved on when it returns, because both ShowNext and SkipWhatIsBuilt read it
 * again.
 */
#include "game/director/tutorial.h"

#include "game/build/door_create_area.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/stations/node.h"

namespace Tutorial {
namespace {

TutorialStep Current() { return static_cast<TutorialStep>(Singletons::guideManager->GuideIndex()); }

// Zones that stand from the start are no purchase: one such table and one bought table count as 1.
auto CountBought(const auto& zones) {
  return std::ranges::count_if(zones,
                               [](const BuildZone* zone) { return zone->IsBuilt() && !zone->StartsBuilt(); });
}

// A station just built has grade 0, so the default asks only that it stands. HireCashier passes 1,
// the counter's first upgrade.
template <class Slot>
bool HasStation(int leastGrade = 0) {
  return std::ranges::any_of(Game().Nodes(), [leastGrade](const Node* node) {
    return dynamic_cast<const Slot*>(node) && node->grade >= leastGrade;
  });
}

bool IsBought(TutorialStep step) {
  const GameManager& game = Game();
  const auto tables = CountBought(game.TableCreateAreas()) + CountBought(game.GoodsTableCreateAreas());
  switch (step) {
    // Money starts at nothing, so whoever has a door has been to the pile.
    case TutorialStep::PickUpMoney:
    case TutorialStep::CreateDoor: return CountBought(game.DoorCreateAreas()) > 0;
    case TutorialStep::CreateTable: return tables >= 1;
    case TutorialStep::CreateCoffeeMachine: return HasStation<CoffeeMachineNode>();
    case TutorialStep::CreateCounter: return HasStation<CounterNode>();
    case TutorialStep::HireCashier: return HasStation<CounterNode>(1);
    case TutorialStep::CreateSecondTable: return tables >= 2;
    case TutorialStep::OpenHROffice: return CountBought(game.HRUpgradeAreaOpenAreas()) > 0;
    case TutorialStep::OpenUpgradeOffice: return CountBought(game.PlayerUpgradeAreaOpenArea()) > 0;
    case TutorialStep::CreateDriveThru: return HasStation<DriveCarCounterNode>();
    case TutorialStep::CreatePackageTable: return HasStation<PackageTableNode>();
    // The other steps leave no purchase behind to judge by, so skipping stops at them.
    default: return false;
  }
}

}  // namespace

bool IsAt(TutorialStep step) { return Game().StageIndex() == 0 && Current() == step; }

bool IsBefore(TutorialStep step) { return Game().StageIndex() == 0 && Current() < step; }

bool Complete(TutorialStep step) {
  if (!End(step)) return false;
  ShowNext(step);
  return true;
}

bool End(TutorialStep step) {
  if (!IsAt(step)) return false;
  Game().GuideInActiveEvent.Raise();
  return true;
}

void ShowNext(TutorialStep ended) {
  if (IsAt(static_cast<TutorialStep>(static_cast<int>(ended) + 1))) Game().GuideActiveEvent.Raise();
}

// Uses End, so no step is shown on the way. With a door and one table bought, steps 0 to 2 end and
// CreateCoffeeMachine is left.
void SkipWhatIsBuilt() {
  while (Game().StageIndex() == 0 && IsBought(Current())) End(Current());
}

}  // namespace Tutorial
