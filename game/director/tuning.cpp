/*
 * Ties the keys of the tuning files to their fields and checks the lists whose lengths must agree.
 * For stations, cost sets the number of grades, and lists that go by grade are measured against
 * it. A mismatch throws a LoadError that names the list, so the fields must be filled before
 * Validate runs.
 */
#include "game/director/tuning.h"

#include <fmt/core.h>

#include "engine/assets/load_error.h"
#include "engine/ui/picture.h"

void PlayerData::Declare(Fields& f) {
  f("maxCount", _maxCount);
  f("moveSpeed", _moveSpeed);
  f("priceUp", _priceUp);
}

void WorkerData::Declare(Fields& f) {
  f("maxCount", _maxCount);
  f("moveSpeed", _moveSpeed);
  f("workerMaxEmploy", workerMaxEmploy);
}

void PlayerUpgradeData::Declare(Fields& f) {
  f("playerSpeedUpgradePrice", _playerSpeedUpgradePrice);
  f("playerCapacityUpgradePrice", _playerCapacityUpgradePrice);
  f("playerPriceUpgradePrice", _playerPriceUpgradePrice);
}

void WorkerUpgradeData::Declare(Fields& f) {
  f("workerSpeedUpgradePrice", _workerSpeedUpgradePrice);
  f("workerCapacityUpgradePrice", _workerCapacityUpgradePrice);
  f("workerEmployPrice", _workerEmployPrice);
}

void UpgradeSprite::Declare(Fields& f) {
  f("upgrade0", upgrade0);
  f("upgrade1", upgrade1);
}

void StationData::Declare(Fields& f) {
  f("cost", cost);
  f("moneyCost", moneyCost);
  f("upgradeSprite", _upgradeSprite);
}

void StationData::Validate() const {
  if (cost.empty()) throw LoadError("cost needs the price of building it");
}

// Checks cost first, or an empty list would pass by matching an empty cost. With four costs and
// three delays the error reads "delay needs 4 entries, like cost".
void StationData::RequireOneForEachGrade(std::string_view name, size_t size) const {
  StationData::Validate();
  if (size != cost.size()) throw LoadError(fmt::format("{} needs {} entries, like cost", name, cost.size()));
}

// Declare is not virtual here and this one hides the base's, so it calls that by name. Without the
// call, cost, moneyCost and the sprites would not be read.
void CoffeeMachineData::Declare(Fields& f) {
  StationData::Declare(f);
  f("delay", _delay);
  f("maxValue", _maxValue);
}

void CoffeeMachineData::Validate() const {
  RequireOneForEachGrade("delay", _delay.size());
  RequireOneForEachGrade("maxValue", _maxValue.size());
}

void CounterData::Declare(Fields& f) {
  StationData::Declare(f);
  f("workerSellTimer", _workerSellTimer);
}

void CounterData::Validate() const { RequireOneForEachGrade("workerSellTimer", _workerSellTimer.size()); }

void DriveCarCounterData::Declare(Fields& f) {
  StationData::Declare(f);
  f("workerSellTimer", _workerSellTimer);
  f("sellPrice", _sellPrice);
}

// The sell timer is a single number for all grades, so only the prices are measured.
void DriveCarCounterData::Validate() const { RequireOneForEachGrade("sellPrice", _sellPrice.size()); }

void PackageTableData::Declare(Fields& f) {
  StationData::Declare(f);
  f("delay", _delay);
  f("maxItemValue", _maxItemValue);
}

void PackageTableData::Validate() const {
  RequireOneForEachGrade("delay", _delay.size());
  RequireOneForEachGrade("maxItemValue", _maxItemValue.size());
}

void BoostADData::Declare(Fields& f) {
  f("playerCapacityBoost", _playerCapacityBoost);
  f("playerMoveSpeedBoost", _playerMoveSpeedBoost);
  f("playerPriceUpBoost", _playerPriceUpBoost);
  f("workerCapacityBoost", _workerCapacityBoost);
  f("workerMoveSpeedBoost", _workerMoveSpeedBoost);
  f("foodEatSpeedBoost", _foodEatSpeedBoost);
}

void BoostADData::Validate() const {
  // One entry for each boost level from 0 to 2. The built-in tables already have three, so only a
  // table replaced by a file can fail.
  for (const Table* table : {&_playerCapacityBoost, &_playerMoveSpeedBoost, &_playerPriceUpBoost,
                             &_workerCapacityBoost, &_workerMoveSpeedBoost, &_foodEatSpeedBoost}) {
    if (table->size() != kLevels) throw LoadError("every boost table has three entries");
  }
}
