/*
 * Sells dining tables and goods tables, which differ only in what they switch on. TableZone
 * handles the gauge, the tutorial and the reports, while each subclass reads IsBuilt from its
 * tables' active state. There is no separate flag, so the tables must start inactive.
 */
#include "game/build/table_create_area.h"

#include "engine/animation/animator.h"
#include "game/stations/cafe.h"
#include "game/stations/goods_table.h"
#include "game/stations/table.h"

void TableZone::Declare(Fields& f) {
  PricedBuildZone::Declare(f);
  f("analyticsType", _analyticsType);
}

void TableZone::SetUp() {
  PricedBuildZone::SetUp();
  // Comes after the base set-up, which may already have shown the tables. Until they are built,
  // the animated object stays hidden, and Build switches it on.
  if (_appearAnimator) _appearAnimator->Owner().SetActive(IsBuilt());
}

void TableZone::LayOutGauge() { Apply(CurStage().isZeroRotation ? kUpward : kSideways); }

void TableZone::OnPaid() {
  // A call whose step is not awaited does nothing, so the same pad can serve as the first or the
  // second table.
  EndStep(TutorialStep::CreateTable, &AnalyticsManager::CreateTable);
  EndStep(TutorialStep::CreateSecondTable, &AnalyticsManager::CreateTable2);
  // The reports for particular tables belong to the first stage only and do not depend on the
  // tutorial.
  if (Game().StageIndex() != 0) return;
  if (_analyticsType == AnalyticsType::CreateTable3) Singletons::analyticsManager->CreateTable3();
  if (_analyticsType == AnalyticsType::CreateTable5) Singletons::analyticsManager->CreateTable5();
}

void TableCreateArea::Declare(Fields& f) {
  TableZone::Declare(f);
  f("createTables", createTables);
}

void TableCreateArea::Validate() const {
  TableZone::Validate();
  Require(!createTables.empty(), "needs createTables");
  for (const Table* table : createTables) {
    // A table that is active from the start would make the pad count as built and turn the barista
    // away.
    Require(table && !table->Owner().IsActive(), "its tables must start inactive");
  }
}

// The first table can stand for the group because ShowBuilt switches them all on together.
bool TableCreateArea::IsBuilt() const { return createTables.front()->Owner().IsActive(); }

void TableCreateArea::ShowBuilt() {
  for (const Table* table : createTables) table->Owner().SetActive(true);
}

void GoodsTableCreateArea::Declare(Fields& f) {
  TableZone::Declare(f);
  f("createGoodsTable", createGoodsTable);
}

void GoodsTableCreateArea::Validate() const {
  TableZone::Validate();
  Require(createGoodsTable && !IsBuilt(), "needs a createGoodsTable that starts inactive");
}

bool GoodsTableCreateArea::IsBuilt() const { return createGoodsTable->Owner().IsActive(); }

void GoodsTableCreateArea::ShowBuilt() { createGoodsTable->Owner().SetActive(true); }
