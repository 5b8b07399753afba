#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/wall_clock.h"
#include "game/director/costs.h"

namespace SaveKeys {

inline constexpr std::string_view kStageIndex = "StageIndex";
inline constexpr std::string_view kMoney = "Money";

// "Stage_1", which holds 1 once that stage is open.
std::string OfStage(int stageIndex);
// "Stage_1_progressIndex".
std::string OfStage(int stageIndex, std::string_view field);

}  // namespace SaveKeys

// What is saved of one stage: one preference for each field. It never looks at the world.
// Entry k of a list belongs to entry k of the matching registry.
struct InstanceSaveData {
  // Stamps it with the time, unless it holds a later one, and writes every field.
  void Save();
  void SaveKeepingStamp();
  // A field that is not stored keeps its value. What cannot be read never stops the load.
  void Load();
  // In memory only.
  void Clear();

  // These write their one key at once.
  void StoreProgress(float progress);
  void StoreDecoration(int decoration);
  void StoreStamp();
  // In memory: the time now, or the stamp it holds if that is later.
  void Stamp();

  bool operator==(const InstanceSaveData&) const = default;

  int stageIndex = 0;
  float stageProgress = 0;
  int progressIndex = 0;
  int guideProgressIndex = 0;
  int stageDecoration = 0;
  // Where time away is counted from; nothing if it was never saved. It never moves back.
  std::optional<DateTime> lastConnectTime;

  std::vector<int> moneyAreaMoneyCount;
  std::vector<int> coffeeMachinesIngredientCount;
  std::vector<int> packageTableIngredientCount;
  std::vector<int> packageTableItemCount;
  std::vector<int> counterItemCount;
  std::vector<int> counterFoodCount;
  std::vector<int> driveCounterItemCount;
  std::vector<GarbageType> tableGarbage;
  std::vector<int> tableGarbageCount;
  std::vector<int> nodeGrade;

  // What each pad still owes. Empty for one that has never been shown.
  std::vector<ItemCounts> createAreaCostCount;
  std::vector<ItemCounts> upgradeAreaCostCount;
  std::vector<ItemCounts> tableAreaCostCount;
  std::vector<ItemCounts> doorAreaCostCount;
  std::vector<ItemCounts> hrUpgradeOpenAreaCostCount;
  std::vector<ItemCounts> playerUpgradeOpenAreaCostCount;
  std::vector<ItemCounts> goodsTableAreaCostCount;

  std::string playerLastPosition;
  std::string playerLastAngle;
  int playerMaxCountLevel = 0;
  int playerMoveSpeedLevel = 0;
  int playerPriceUpLevel = 0;
  ItemCounts playerItemCount;
  // Bottom first.
  std::vector<ItemType> playerItems;

  int workerCount = 0;
  int workerMaxCountLevel = 0;
  int workerMoveSpeedLevel = 0;
  std::vector<std::string> workerLastPosition;
  int activeTableCount = 0;

  // Whether the store holds this record, as a load found it or a save left it. A record that is not stored is
  // a cafe never saved, which starts as it is built.
  bool isStored = false;
};
