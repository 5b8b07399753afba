/*
 * Turns the stations and zones of a stage into flat lists whose order can be relied on. The
 * constructor copies the lists that the stage keeps itself, then walks its nodes and zones to
 * collect the pads, machines, tables and piles that hang from them. Whatever that walk finds goes
 * through `Enlist`, which drops empty references and repeats, so the order of the walk decides
 * each index.
 */
#include "game/director/registries.h"

#include <algorithm>

#include "game/build/create_area.h"
#include "game/build/table_create_area.h"
#include "game/director/stage.h"
#include "game/pads/money_area.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/goods_table.h"
#include "game/stations/node.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

namespace {

template <class T>
void Enlist(Registry<T>& registry, Ref<T> entry) {
  // Compares by address, so an object reached by two routes keeps the place where it was first
  // met.
  if (entry && std::ranges::find(registry, entry.Get(), &Ref<T>::Get) == registry.end())
    registry.push_back(entry);
}

// For whatever pays into a pile of its own.
template <class T>
void EnlistSeller(Registries& all, Registry<T>& registry, Ref<T> seller) {
  Enlist(registry, seller);
  // A pile that the stage already lists keeps that earlier place; a new one goes to the end.
  if (seller) Enlist(all.moneyAreas, seller->moneyArea);
}

void EnlistStation(Registries& all, Node& node) {
  if (auto* slot = dynamic_cast<CoffeeMachineNode*>(&node)) Enlist(all.coffeeMachines, slot->coffeeMachine);
  if (auto* slot = dynamic_cast<PackageTableNode*>(&node)) Enlist(all.packageTables, slot->packageTable);
  if (auto* slot = dynamic_cast<CounterNode*>(&node)) EnlistSeller(all, all.counters, slot->counter);
  if (auto* slot = dynamic_cast<DriveCarCounterNode*>(&node)) {
    EnlistSeller(all, all.driveCarCounters, slot->driveCarCounter);
  }
}

}  // namespace

Registries::Registries(const Stage& stage)
    : moneyAreas(stage.moneyAreas),
      nodes(stage.nodes),
      tableCreateAreas(stage.tableCreateAreas),
      doorCreateAreas(stage.doorCreateAreas),
      trashBox(stage.trashBoxs),
      hrUpgradeAreaOpenAreas(stage.hrUpgradeAreaOpenAreas),
      playerUpgradeAreaOpenAreas(stage.playerUpgradeAreaOpenAreas),
      goodsTableCreateAreas(stage.goodsTableCreateAreas) {
  // Nodes come first, then tables, then goods tables. Another order would shift the indices in
  // `moneyAreas`, and with them the places in the save.
  for (Node* node : nodes) {
    Enlist(createAreas, node->createArea);
    Enlist(upgradeAreas, node->upgradeArea);
    EnlistStation(*this, *node);
  }
  for (const TableCreateArea* zone : tableCreateAreas) {
    for (const Ref<Table>& table : zone->createTables) EnlistSeller(*this, tables, table);
  }
  for (const GoodsTableCreateArea* zone : goodsTableCreateAreas) {
    EnlistSeller(*this, goodsTables, zone->createGoodsTable);
  }
}

// Needs no null check, because `Enlist` lets no empty reference into `tables`.
int Registries::CountActiveTables() const {
  return static_cast<int>(
      std::ranges::count_if(tables, [](const Table* table) { return table->Owner().IsActive(); }));
}
