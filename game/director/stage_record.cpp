/*
 * Copies the running cafe into its save record, repairs a record, and puts the stations back from
 * one. Lists in the record match the registries by position: Gather writes one entry for each
 * station, and Apply hands them back in the same order. Sanitize belongs before RestoreStations,
 * which passes counts and grades on without checking them. RecordWorld leaves `stageProgress`
 * alone, as StageProgression stores that itself.
 */
#include "game/director/stage_record.h"

#include <functional>

#include "game/build/create_area.h"
#include "game/build/door_create_area.h"
#include "game/build/table_create_area.h"
#include "game/build/upgrade_rooms.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/save_text.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/node.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

namespace {

// Well above what play can pile up, and low enough that a damaged count cannot eat the memory.
constexpr int kMostStock = 200;
constexpr size_t kMostCarried = 1000;

// `most` must not be negative, so a caller that passes `size() - 1` needs a list with at least one
// entry.
void Limit(int& value, auto most) { value = std::clamp(value, 0, static_cast<int>(most)); }

// Visits each kind of pad with its list of what is owed.
void ForEachKindOfPad(auto& record, const Registries& all, auto visit) {
  // Both RecordStations and RestoreStations go through here, so a kind of pad added to this list
  // is saved and restored alike.
  visit(record.createAreaCostCount, all.createAreas);
  visit(record.upgradeAreaCostCount, all.upgradeAreas);
  visit(record.tableAreaCostCount, all.tableCreateAreas);
  visit(record.doorAreaCostCount, all.doorCreateAreas);
  visit(record.hrUpgradeOpenAreaCostCount, all.hrUpgradeAreaOpenAreas);
  visit(record.playerUpgradeOpenAreaCostCount, all.playerUpgradeAreaOpenAreas);
  visit(record.goodsTableAreaCostCount, all.goodsTableCreateAreas);
}

void Gather(auto& list, const auto& registry, auto read) {
  list.clear();
  // std::invoke lets `read` be a member function or a lambda.
  for (const auto& entry : registry) list.push_back(std::invoke(read, *entry));
}

void Apply(const auto& list, const auto& registry, auto write) {
  // Stops at the shorter of the two. With 5 saved entries and 7 stations, the last two keep the
  // state they start with.
  for (size_t i = 0; i < std::min(list.size(), registry.size()); ++i)
    std::invoke(write, *registry[i], list[i]);
}

void SanitizeProgress(InstanceSaveData& record, const Stage& stage) {
  const auto stepCount = std::ssize(stage.stageProgresses);
  // An index equal to the step count is valid: every step is complete. One out of range goes to 0
  // and not to the nearest end, since clamping a huge number would finish the cafe.
  if (record.progressIndex < 0 || record.progressIndex > stepCount) record.progressIndex = 0;
  // A share beyond 0 to 1 is damage, not a finished stage: it would open the next one.
  const bool isShare = record.stageProgress >= 0 && record.stageProgress <= 1;
  // NaN fails both comparisons and so ends up as 0 too.
  if (!isShare) record.stageProgress = 0;
  if (record.stageProgress == 0 && record.progressIndex > 0) {
    // Estimates a missing share from the steps: 3 of 12 gives 0.25. The divisor can't be 0,
    // because an index above 0 has passed the check against the step count.
    record.stageProgress = static_cast<float>(record.progressIndex) / static_cast<float>(stepCount);
  }
}

void SanitizeLevels(InstanceSaveData& record, const Stage& stage) {
  // Levels index a table, so six entries allow 0 to 5. The worker count below is a number of
  // people, so six workers allow 0 to 6.
  Limit(record.playerMaxCountLevel, stage.PlayerData().MaxCount().size() - 1);
  Limit(record.playerMoveSpeedLevel, stage.PlayerData().MoveSpeed().size() - 1);
  Limit(record.playerPriceUpLevel, stage.PlayerData().PriceUp().size() - 1);
  Limit(record.workerMaxCountLevel, stage.workerData->MaxCount().size() - 1);
  Limit(record.workerMoveSpeedLevel, stage.workerData->MoveSpeed().size() - 1);
  Limit(record.workerCount, stage.Workers().size());
  for (size_t i = 0; i < std::min(record.nodeGrade.size(), stage.nodes.size()); ++i) {
    const int topGrade = static_cast<int>(stage.nodes[i]->Data().cost.size()) - 1;
    // Not done with Limit, because kNotBuilt is a valid grade and has to survive as the lower
    // bound.
    record.nodeGrade[i] = std::clamp(record.nodeGrade[i], Node::kNotBuilt, topGrade);
  }
}

void SanitizeStock(InstanceSaveData& record, const Stage& stage, const Registries& all) {
  // A table with a kind of garbage but no count gets a 0, so RestoreStations sets a cup count for
  // each table whose garbage it sets.
  record.tableGarbageCount.resize(std::max(record.tableGarbageCount.size(), record.tableGarbage.size()));
  // A save counts every pile, so a pile that a stored record leaves out is empty. Only a cafe never saved
  // lays what its piles start with.
  if (record.isStored) {
    // A stored record with 3 counts in a cafe with 5 piles gets two zeros. The max keeps a longer
    // list from being cut.
    record.moneyAreaMoneyCount.resize(std::max(record.moneyAreaMoneyCount.size(), all.moneyAreas.size()));
  }
  for (auto* list : {&record.coffeeMachinesIngredientCount, &record.packageTableIngredientCount,
                     &record.packageTableItemCount, &record.counterItemCount, &record.counterFoodCount,
                     &record.driveCounterItemCount, &record.tableGarbageCount}) {
    for (int& count : *list) Limit(count, kMostStock);
  }
  // Piles of money have a limit of their own, apart from kMostStock.
  for (int& count : record.moneyAreaMoneyCount) Limit(count, MoneyArea::kMostStacks);

  std::erase_if(record.playerItems, [&stage](ItemType type) {
    const bool isSoldHere = type == stage.customerCoffeeOrder.itemType ||
                            type == stage.customerFoodOrder.itemType ||
                            type == stage.driveCarCoffeeOrder.itemType;
    // Total has to be refused by name: an order line that a stage doesn't use has Total as its
    // type, so the comparison above would take it for something sold here. Empty cups are carried
    // but not sold, hence their exception.
    return type == ItemType::Total || !(isSoldHere || type == ItemType::EmptyCup);
  });
  // The min makes this only ever shorten the list, never pad it.
  record.playerItems.resize(std::min(record.playerItems.size(), kMostCarried));
}

void RecordStations(const Registries& all, InstanceSaveData& record) {
  Gather(record.moneyAreaMoneyCount, all.moneyAreas, &MoneyArea::UncollectedCount);
  // Items still on their way to a station count as arrived. Otherwise a save made while they move
  // would lose them.
  Gather(record.coffeeMachinesIngredientCount, all.coffeeMachines,
         [](const CoffeeMachine& machine) { return machine.Ingredients().CountWithInbound(); });
  Gather(record.packageTableIngredientCount, all.packageTables, [](const PackageTable& table) {
    // Tray and storage are saved as one sum, which goes back through a single SetIngredientCount.
    return table.TrayCount() + table.StorageIngredients().CountWithInbound();
  });
  Gather(record.packageTableItemCount, all.packageTables,
         [](const PackageTable& table) { return table.StorageItems().CountWithInbound(); });
  Gather(record.counterItemCount, all.counters,
         [](const Counter& counter) { return counter.GetCoffeeList().CountWithInbound(); });
  Gather(record.counterFoodCount, all.counters,
         [](const Counter& counter) { return counter.GetFoodList().CountWithInbound(); });
  Gather(record.driveCounterItemCount, all.driveCarCounters,
         [](const DriveCarCounter& window) { return window.GetItems().CountWithInbound(); });

  // Cups count only on a dirty table, and a negative count becomes 0.
  const auto cupsOn = [](const Table& table) { return table.IsDirty() ? std::max(table.cupCount, 0) : 0; };
  Gather(record.tableGarbageCount, all.tables, cupsOn);
  Gather(record.tableGarbage, all.tables, [&](const Table& table) {
    // `garbage` is read only when there are cups; any other table is saved as Total, which
    // RestoreStations skips.
    return cupsOn(table) > 0 ? table.garbage->garbageType : GarbageType::Total;
  });
  record.activeTableCount = all.CountActiveTables();

  Gather(record.nodeGrade, all.nodes, [](const Node& node) {
    // An upgrade still in the air is saved as reached: grade 2 with one under way is stored as 3.
    return node.upgradeArea && node.upgradeArea->IsGradeInTheAir() ? node.grade + 1 : node.grade;
  });
  ForEachKindOfPad(record, all, [](auto& owed, const auto& pads) { Gather(owed, pads, &PayZone::Owed); });
}

void RecordPeople(const GameManager& game, InstanceSaveData& record) {
  const Player& player = game.GetPlayer();
  record.playerLastPosition = SaveText::EncodeVector(player.Owner().Position());
  record.playerLastAngle = SaveText::EncodeVector(EulerAngles(player.Owner().Rotation()));
  record.playerMaxCountLevel = game.PlayerMaxCountLevel();
  record.playerMoveSpeedLevel = game.PlayerMoveSpeedLevel();
  record.playerPriceUpLevel = game.PlayerPriceUpLevel();
  record.playerItemCount = game.ItemCount();
  record.playerItems.clear();
  // Covers what the player holds and what is still flying to them, held items first. Empty slots
  // and inactive items are left out.
  for (const auto items : {player.GetItems().Items(), player.GetItems().Inbound()}) {
    for (const Item* item : items) {
      if (item && item->Owner().IsActive()) record.playerItems.push_back(item->itemType);
    }
  }

  record.workerCount = game.WorkerCount();
  record.workerMaxCountLevel = game.WorkerMaxCountLevel();
  record.workerMoveSpeedLevel = game.WorkerMoveSpeedLevel();
  // Only hired workers are written, so this list can be shorter than the stage's list of workers.
  Gather(record.workerLastPosition, game.HiredWorkers(),
         [](const Worker& worker) { return SaveText::EncodeVector(worker.Owner().Position()); });
}

void RestoreGrade(Node& node, int grade) {
  if (grade != Node::kNotBuilt) {
    // Enabling a slot unbuilds it, so that must not come later.
    node.Owner().SetActive(true);
    node.isCreated = true;
    // A replayed step may have shown the pad already. It takes this grade's price as it is shown again.
    if (node.upgradeArea) node.upgradeArea->Owner().SetActive(false);
  }
  // An unbuilt node comes straight here, without being switched on or marked as created.
  node.SetGrade(grade);
}

}  // namespace

void Sanitize(InstanceSaveData& record, const Stage& stage, int guideStepCount) {
  SanitizeProgress(record, stage);
  SanitizeLevels(record, stage);
  // Built from the stage passed in, so the repair doesn't depend on which cafe is current.
  const Registries all(stage);
  SanitizeStock(record, stage, all);
  // The index may equal the number of guide steps, one past the last of them.
  Limit(record.guideProgressIndex, guideStepCount);
  Limit(record.activeTableCount, all.tables.size());
  if (record.stageDecoration < 0 || record.stageDecoration >= static_cast<int>(Decoration::Total)) {
    // An unknown look falls back to the first one, not to the nearest valid index.
    record.stageDecoration = 0;
  }
}

void RecordWorld(const GameManager& game, InstanceSaveData& record) {
  record.progressIndex = game.ProgressIndex();
  record.guideProgressIndex = Singletons::guideManager->GuideIndex();
  record.stageDecoration = game.StageDecoration();
  RecordStations(game.GetRegistries(), record);
  RecordPeople(game, record);
}

void RestoreStations(const InstanceSaveData& record, const Registries& all) {
  // Grades come before the amounts owed. A node's pad takes the full price of its grade when it is
  // shown again, which would overwrite a partly paid amount set earlier.
  Apply(record.nodeGrade, all.nodes, RestoreGrade);
  ForEachKindOfPad(record, all, [](const auto& list, const auto& pads) {
    Apply(list, pads, [](PayZone& pad, const ItemCounts& owed) {
      // With nothing recorded as owed, the pad keeps the price it already has.
      if (!owed.IsEmpty()) pad.SetPrice(owed);
    });
  });

  Apply(record.coffeeMachinesIngredientCount, all.coffeeMachines, &CoffeeMachine::SetCount);
  Apply(record.packageTableIngredientCount, all.packageTables, &PackageTable::SetIngredientCount);
  Apply(record.packageTableItemCount, all.packageTables, &PackageTable::SetItemCount);
  Apply(record.counterItemCount, all.counters, &Counter::SetItemCount);
  Apply(record.counterFoodCount, all.counters, &Counter::SetFoodCount);
  Apply(record.driveCounterItemCount, all.driveCarCounters, &DriveCarCounter::SetItemCount);
  Apply(record.moneyAreaMoneyCount, all.moneyAreas, &MoneyArea::SetMoneyCount);
  Apply(record.tableGarbage, all.tables, [](Table& table, GarbageType garbage) {
    // Total marks a table that was saved without garbage. Its cup count is still set below.
    if (garbage != GarbageType::Total) table.SetGarbage(garbage);
  });
  Apply(record.tableGarbageCount, all.tables, &Table::SetCupCount);
}
