/*
 * Answers how many items workers carry and how fast they move, shows the chosen decoration, and
 * checks that the stage's data fit together. The worker figures come from the tuning at the
 * director's current level, multiplied by its boost. `Validate` first checks the lists, progress
 * steps and tuning as they stand, then builds a `Registries` from them to check guests, piles and
 * tables. That order matters, because building it follows the listed nodes and zones without
 * testing for null.
 */
#include "game/director/stage.h"

#include <fmt/core.h>

#include "engine/navigation/navigation.h"
#include "engine/triggers/triggers.h"
#include "foundation/util/my_math.h"
#include "game/build/door_create_area.h"
#include "game/build/floor_lock.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"
#include "game/characters/worker.h"
#include "game/director/game_manager.h"
#include "game/pads/boost_area.h"
#include "game/pads/money_area.h"
#include "game/stations/at_level.h"
#include "game/stations/node.h"
#include "game/stations/show_only.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

namespace {

// Matches by address: 0 means not listed, and 2 or more means listed repeatedly.
template <class T>
auto Occurrences(const Registry<T>& list, const T* entry) {
  return std::ranges::count(list, entry, &Ref<T>::Get);
}

// True for an empty list too, so callers that need at least one entry test for that separately.
bool HasNoGaps(const auto& list) {
  return std::ranges::all_of(list, [](const auto& entry) { return static_cast<bool>(entry); });
}

}  // namespace

void Progress::Declare(Fields& f) {
  f("checkObjects", checkObjects);
  f("createObjects", createObjects);
  f("disableObjects", disableObjects);
  f("floorLock", floorLock);
}

void StageItem::Declare(Fields& f) {
  f("itemType", itemType);
  f("itemPrice", itemPrice);
  f("minCount", minCount);
  f("maxCount", maxCount);
}

int Stage::WorkerMaxCount() const {
  const int count = AtLevel(workerData->MaxCount(), Game().WorkerMaxCountLevel());
  // Rounds up, so a boost that ends in a fraction still gives a whole extra item: a count of 3
  // with a boost of 1.5 is 4.5 and becomes 5.
  return MyMath::Math::CeilToInt(static_cast<float>(count) * Game().WorkerCapacityBoost());
}

float Stage::WorkerMoveSpeed() const {
  return AtLevel(workerData->MoveSpeed(), Game().WorkerMoveSpeedLevel()) * Game().WorkerMoveSpeedBoost();
}

void Stage::DecorationChange(int index) { ShowOnly(stageDecorations, index); }

// Reads the choice from the director on each enabling, so the stage shows what is current at that
// moment.
void Stage::OnEnable() { DecorationChange(Game().StageDecoration()); }

void Stage::Declare(Fields& f) {
  f("stageObject", stageObject);
  f("surfaces", surfaces);
  f("firstPosition", firstPosition);
  f("isZeroRotation", isZeroRotation);
  f("floorMaterials", floorMaterials);
  f("stageProgresses", stageProgresses);
  f("stageDecorations", stageDecorations);
  f("moneyUnit", _moneyUnit);
  f("adMoneyValue", _adMoneyValue);
  f("offlineReward", _offlineReward);

  f("driveInPath", driveInPath);
  f("driveOutPath", driveOutPath);
  f("carSpawnTime", carSpawnTime);
  f("maxCarCount", maxCarCount);
  f("driveCarType", driveCarType);
  f("driveCarVIPType", driveCarVIPType);
  f("driveCarVIPRate", driveCarVIPRate);
  f("driveCarCoffeeOrder", driveCarCoffeeOrder);

  f("customerInPath", customerInPath);
  f("customerOutPoint", customerOutPoint);
  f("customerSpawnTime", customerSpawnTime);
  f("maxCustomerCount", maxCustomerCount);
  f("customerType", customerType);
  f("customerVIPType", customerVIPType);
  f("customerVIPRate", customerVIPRate);
  f("customerCoffeeOrder", customerCoffeeOrder);
  f("customerFoodOrder", customerFoodOrder);
  f("teaTimePerATea", teaTimePerATea);
  f("coffeeOrderCountPerTable", coffeeOrderCountPerTable);

  f("playerData", _playerData);
  f("playerUpgradeData", playerUpgradeData);
  f("workerData", workerData);
  f("workerUpgradeData", workerUpgradeData);
  f("workers", _workers);

  f("moneyAreas", moneyAreas);
  f("nodes", nodes);
  f("tableCreateAreas", tableCreateAreas);
  f("doorCreateAreas", doorCreateAreas);
  f("trashBoxs", trashBoxs);
  f("hrUpgradeAreaOpenAreas", hrUpgradeAreaOpenAreas);
  f("playerUpgradeAreaOpenAreas", playerUpgradeAreaOpenAreas);
  f("goodsTableCreateAreas", goodsTableCreateAreas);
  f("moneyADBoostArea", moneyADBoostArea);
  f("playerSpeedADBoostArea", playerSpeedADBoostArea);
  f("playerCapacityADBoostArea", playerCapacityADBoostArea);
}

void Stage::Validate() const {
  // The searches below start from `stageObject`, so it has to enclose this object.
  Require(stageObject && Owner().IsWithin(*stageObject), "stageObject must be this object or one above it");
  Require(_moneyUnit >= 1, "moneyUnit must be at least 1");
  Require(floorMaterials.size() == 2, "floorMaterials has the open look and then the locked one");
  ValidateLists();
  ValidateProgress();
  ValidateLevels();

  // Built only for these checks, and only after `ValidateLists` has looked for empty entries. It
  // also reaches counters and tables through their nodes and zones, which the stage's own lists do
  // not name.
  const Registries registries(*this);
  ValidateGuests(registries);
  ValidatePiles(registries);
  // `IsPlayer` is how the barista is recognised, so no collider within the stage may satisfy it.
  for (const Collider* collider : stageObject->FindAllBelow<Collider>()) {
    RequireOf(*collider, !IsPlayer(collider->Owner()), "would pass for the barista: rename it");
  }
  for (const Table* table : registries.tables) {
    // The comparison is exact and uses the world scale, so a scaled parent makes a table fail even
    // if its own scale is 1.
    RequireOf(*table, table->Owner().WorldScale() == Vec3(1), "must have a scale of exactly 1");
  }
}

void Stage::RequireOf(const Component& culprit, bool holds, std::string_view problem) {
  // The object's path is put together only on failure, which keeps the many passing checks cheap.
  if (!holds) Require(false, fmt::format("{} {}", culprit.Owner().Path(), problem));
}

// Whatever is not listed would be neither counted nor saved.
void Stage::ValidateLists() const {
  // `T` is deduced from the list, and the search then looks for that same type below
  // `stageObject`. A forgotten object occurs 0 times and a repeated one twice, and both fail.
  const auto requireComplete = [this]<class T>(std::string_view name, const Registry<T>& list) {
    Require(HasNoGaps(list), fmt::format("{} has an empty entry", name));
    for (const T* entry : stageObject->FindAllBelow<T>()) {
      RequireOf(*entry, Occurrences(list, entry) == 1, fmt::format("must be listed once in {}", name));
    }
  };
  requireComplete("nodes", nodes);
  requireComplete("tableCreateAreas", tableCreateAreas);
  requireComplete("doorCreateAreas", doorCreateAreas);
  requireComplete("trashBoxs", trashBoxs);
  requireComplete("hrUpgradeAreaOpenAreas", hrUpgradeAreaOpenAreas);
  requireComplete("playerUpgradeAreaOpenAreas", playerUpgradeAreaOpenAreas);
  requireComplete("goodsTableCreateAreas", goodsTableCreateAreas);
  requireComplete("workers", _workers);

  // `Registries` keeps no boost pads, so these lists are checked for gaps and for the kind of pad,
  // not for completeness.
  const auto requireKind = [](const Registry<BoostArea>& pads, BoostAreaType kind) {
    Require(HasNoGaps(pads), "a list of boost pads has an empty entry");
    for (const BoostArea* pad : pads)
      RequireOf(*pad, pad->boostAreaType == kind, "is in the wrong list of boost pads");
  };
  requireKind(moneyADBoostArea, BoostAreaType::MoneyBoost);
  requireKind(playerSpeedADBoostArea, BoostAreaType::PlayerMoveSpeed);
  requireKind(playerCapacityADBoostArea, BoostAreaType::PlayerCapacity);
  // Whether the piles are listed is left to `ValidatePiles`, because those of counters and tables
  // arrive through `Registries` and need not be named here.
  Require(HasNoGaps(moneyAreas), "moneyAreas has an empty entry");
}

void Stage::ValidateProgress() const {
  for (size_t i = 0; i < stageProgresses.size(); ++i) {
    const Progress& step = stageProgresses[i];
    // A step must have something to check, but its `createObjects` and `disableObjects` may be
    // empty. The number in the message counts from 0.
    Require(!step.checkObjects.empty(), fmt::format("progress step {} has nothing to check", i));
    Require(HasNoGaps(step.checkObjects) && HasNoGaps(step.createObjects) && HasNoGaps(step.disableObjects),
            fmt::format("progress step {} has an empty entry", i));
  }
}

void Stage::ValidateLevels() const {
  // Comes first because the checks below dereference all four.
  Require(_playerData && playerUpgradeData && workerData && workerUpgradeData, "its tuning cannot be null");
  // Each price buys the step to the next level, and level 0 has a value but no price. Three prices
  // therefore lead to levels 0 to 3 and need four values; further values are allowed.
  const auto requireReach = [](std::string_view name, const auto& levels, const std::vector<int>& prices) {
    Require(levels.size() > prices.size(), fmt::format("{} needs one entry more than it has prices", name));
  };
  requireReach("playerData's maxCount", _playerData->MaxCount(),
               playerUpgradeData->PlayerCapacityUpgradePrice());
  requireReach("playerData's moveSpeed", _playerData->MoveSpeed(),
               playerUpgradeData->PlayerSpeedUpgradePrice());
  requireReach("playerData's priceUp", _playerData->PriceUp(), playerUpgradeData->PlayerPriceUpgradePrice());
  requireReach("workerData's maxCount", workerData->MaxCount(),
               workerUpgradeData->WorkerCapacityUpgradePrice());
  requireReach("workerData's moveSpeed", workerData->MoveSpeed(),
               workerUpgradeData->WorkerSpeedUpgradePrice());
  // Each hire price needs a worker to go with it: four prices with three workers fail, while
  // workers beyond the prices are accepted.
  Require(workerUpgradeData->WorkerEmployPrice().size() <= _workers.size(),
          "has more hire prices than workers");
}

void Stage::ValidateGuests(const Registries& registries) const {
  // A way in needs a start and an end, hence at least two points.
  const auto isPath = [](const std::vector<Ref<Object>>& path) {
    return path.size() >= 2 && HasNoGaps(path);
  };
  // Equal limits are accepted, so 2 to 2 is a fixed amount and 0 to 0 passes as well.
  const auto isRange = [](const StageItem& line) {
    return 0 <= line.minCount && line.minCount <= line.maxCount;
  };

  Require(registries.counters.size() <= 1 && registries.driveCarCounters.size() <= 1,
          "a cafe has one counter and one window at most");
  // The registry also holds a counter that is not built yet, so its paths and guests must be ready
  // from the start. A stage without a counter may leave them out.
  if (!registries.counters.empty()) {
    Require(isPath(customerInPath) && customerOutPoint,
            "a counter needs customerInPath and customerOutPoint");
    Require(!customerType.empty(), "a counter needs customerType");
    Require(IsCoffeeOrFood(customerCoffeeOrder.itemType), "customerCoffeeOrder must be for a drink");
  }
  if (!registries.driveCarCounters.empty()) {
    // Unlike the way in, the way out may be a single point.
    Require(isPath(driveInPath) && !driveOutPath.empty() && HasNoGaps(driveOutPath),
            "a window needs driveInPath and driveOutPath");
    Require(!driveCarType.empty(), "a window needs driveCarType");
    Require(IsPackage(driveCarCoffeeOrder.itemType), "driveCarCoffeeOrder must be for a package");
  }
  // Checked even when the stage has no counter or window, so unused orders must hold a valid range
  // too.
  Require(isRange(customerCoffeeOrder) && isRange(customerFoodOrder) && isRange(driveCarCoffeeOrder),
          "an order's minCount must be from 0 to its maxCount");
  Require(registries.tables.empty() || !trashBoxs.empty(), "tables need a trash box");
}

void Stage::ValidatePiles(const Registries& registries) const {
  for (const MoneyArea* pile : stageObject->FindAllBelow<MoneyArea>()) {
    // This is the combined list, with the sellers' piles added to the stage's own. `Enlist` drops
    // repeats among the additions but the stage's list is copied as it is, so a pile named twice
    // there still counts 2 and fails.
    RequireOf(*pile, Occurrences(registries.moneyAreas, pile) == 1, "must be listed once in moneyAreas");
    // Here `moneyAreas` is the stage's own list. A pile may start with money only if it is in that
    // list and active: 50 in such a pile passes, while 50 in a pile known only through its table
    // fails.
    const bool isStarterPile = Occurrences(moneyAreas, pile) == 1 && pile->Owner().IsActive();
    RequireOf(*pile, isStarterPile || pile->moneyCount == 0,
              "would refill at every launch: its moneyCount must be 0");
  }
}
