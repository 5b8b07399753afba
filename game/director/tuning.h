#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "game/director/costs.h"

class Sprite;

// The numbers that change with a level, a grade or a boost. Each is an Asset: a file, or a record inline.
// Level and grade lists start at 0. Entry L of a price list buys level L + 1, in money units.

class PlayerData {
 public:
  const std::vector<int>& MaxCount() const { return _maxCount; }
  const std::vector<float>& MoveSpeed() const { return _moveSpeed; }
  const std::vector<int>& PriceUp() const { return _priceUp; }

  void Declare(Fields& f);

 private:
  std::vector<int> _maxCount{2, 5, 8, 11, 14, 17};
  std::vector<float> _moveSpeed{3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f};
  std::vector<int> _priceUp{1, 2, 3, 4, 5, 6};
};

class WorkerData {
 public:
  const std::vector<int>& MaxCount() const { return _maxCount; }
  const std::vector<float>& MoveSpeed() const { return _moveSpeed; }

  void Declare(Fields& f);

  // The most workers, for the record: a stage hires as many as it lists.
  int workerMaxEmploy = 5;

 private:
  std::vector<int> _maxCount{1, 2, 3, 4, 5, 6};
  std::vector<float> _moveSpeed{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
};

class PlayerUpgradeData {
 public:
  const std::vector<int>& PlayerSpeedUpgradePrice() const { return _playerSpeedUpgradePrice; }
  const std::vector<int>& PlayerCapacityUpgradePrice() const { return _playerCapacityUpgradePrice; }
  const std::vector<int>& PlayerPriceUpgradePrice() const { return _playerPriceUpgradePrice; }

  void Declare(Fields& f);

 private:
  std::vector<int> _playerSpeedUpgradePrice;
  std::vector<int> _playerCapacityUpgradePrice;
  std::vector<int> _playerPriceUpgradePrice;
};

class WorkerUpgradeData {
 public:
  const std::vector<int>& WorkerSpeedUpgradePrice() const { return _workerSpeedUpgradePrice; }
  const std::vector<int>& WorkerCapacityUpgradePrice() const { return _workerCapacityUpgradePrice; }
  // By the number already hired.
  const std::vector<int>& WorkerEmployPrice() const { return _workerEmployPrice; }

  void Declare(Fields& f);

 private:
  std::vector<int> _workerSpeedUpgradePrice;
  std::vector<int> _workerCapacityUpgradePrice;
  std::vector<int> _workerEmployPrice;
};

// What an upgrade pad shows for the step from one grade to the next. Either may be none.
struct UpgradeSprite {
  Asset<Sprite> upgrade0;
  Asset<Sprite> upgrade1;

  void Declare(Fields& f);
};

// What every station that has grades is tuned with.
class StationData {
 public:
  // One for each grade that can be upgraded, or none at all.
  const std::vector<::UpgradeSprite>& UpgradeSprite() const { return _upgradeSprite; }

  void Declare(Fields& f);
  void Validate() const;

  // Entry 0 builds the station, and entry g + 1 raises it from grade g.
  std::vector<CostData> cost;
  // The same in coins, for the record: the pads charge `cost`.
  std::vector<int> moneyCost;

 protected:
  void RequireOneForEachGrade(std::string_view name, size_t size) const;

 private:
  std::vector<::UpgradeSprite> _upgradeSprite;
};

class CoffeeMachineData : public StationData {
 public:
  // Seconds for a cup.
  const std::vector<float>& Delay() const { return _delay; }
  const std::vector<int>& MaxValue() const { return _maxValue; }

  void Declare(Fields& f);
  void Validate() const;

 private:
  std::vector<float> _delay;
  std::vector<int> _maxValue;
};

class CounterData : public StationData {
 public:
  // The cashier's seconds for a sale.
  const std::vector<float>& WorkerSellTimer() const { return _workerSellTimer; }

  void Declare(Fields& f);
  void Validate() const;

 private:
  std::vector<float> _workerSellTimer;
};

class DriveCarCounterData : public StationData {
 public:
  float WorkerSellTimer() const { return _workerSellTimer; }
  const std::vector<int>& SellPrice() const { return _sellPrice; }

  void Declare(Fields& f);
  void Validate() const;

 private:
  float _workerSellTimer = 0;
  std::vector<int> _sellPrice;
};

class PackageTableData : public StationData {
 public:
  // Seconds for one step of packing.
  const std::vector<float>& Delay() const { return _delay; }
  const std::vector<int>& MaxItemValue() const { return _maxItemValue; }

  void Declare(Fields& f);
  void Validate() const;

 private:
  std::vector<float> _delay;
  std::vector<int> _maxItemValue;
};

// Multipliers by boost level.
class BoostADData {
 public:
  static constexpr int kLevels = 3;
  using Table = std::vector<float>;

  const Table& PlayerCapacityBoost() const { return _playerCapacityBoost; }
  const Table& PlayerMoveSpeedBoost() const { return _playerMoveSpeedBoost; }
  const Table& PlayerPriceUpBoost() const { return _playerPriceUpBoost; }
  const Table& WorkerCapacityBoost() const { return _workerCapacityBoost; }
  const Table& WorkerMoveSpeedBoost() const { return _workerMoveSpeedBoost; }
  // Of the eating time, so smaller is faster.
  const Table& FoodEatSpeedBoost() const { return _foodEatSpeedBoost; }

  void Declare(Fields& f);
  void Validate() const;

 private:
  Table _playerCapacityBoost{1.5f, 2.0f, 2.5f};
  Table _playerMoveSpeedBoost{1.5f, 2.0f, 2.5f};
  Table _playerPriceUpBoost{1.5f, 2.0f, 2.5f};
  Table _workerCapacityBoost{1.5f, 2.0f, 2.5f};
  Table _workerMoveSpeedBoost{1.5f, 2.0f, 2.5f};
  Table _foodEatSpeedBoost{0.4f, 0.2f, 0.1f};
};

// For a field that a file may leave out.
template <class T>
Asset<T> DefaultTuning() {
  return std::make_shared<const T>();
}
