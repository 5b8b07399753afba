#pragma once

#include <vector>

#include "engine/core/ref.h"

class BoostArea;
class CoffeeMachine;
class Counter;
class CreateArea;
class DoorCreateArea;
class DriveCarCounter;
class GoodsTable;
class GoodsTableCreateArea;
class HRUpgradeAreaOpenArea;
class MoneyArea;
class Node;
class PackageTable;
class PlayerUpgradeAreaOpenArea;
class Stage;
class Table;
class TableCreateArea;
class TrashBox;
class UpgradeArea;

template <class T>
using Registry = std::vector<Ref<T>>;

// Every station and zone of one stage, built or not. An object's place here is its place in the save.
struct Registries {
  Registries() = default;
  explicit Registries(const Stage& stage);

  int CountActiveTables() const;

  // The stage's own piles, then those of the counters and windows, the tables and the goods tables.
  Registry<MoneyArea> moneyAreas;
  Registry<CoffeeMachine> coffeeMachines;
  Registry<PackageTable> packageTables;
  Registry<Counter> counters;
  Registry<DriveCarCounter> driveCarCounters;
  Registry<Node> nodes;
  Registry<CreateArea> createAreas;
  Registry<UpgradeArea> upgradeAreas;
  Registry<TableCreateArea> tableCreateAreas;
  Registry<DoorCreateArea> doorCreateAreas;
  Registry<TrashBox> trashBox;
  Registry<HRUpgradeAreaOpenArea> hrUpgradeAreaOpenAreas;
  Registry<PlayerUpgradeAreaOpenArea> playerUpgradeAreaOpenAreas;
  Registry<GoodsTableCreateArea> goodsTableCreateAreas;
  Registry<GoodsTable> goodsTables;
  Registry<Table> tables;
};
