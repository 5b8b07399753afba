#pragma once

#include <vector>

#include "game/build/build_zone.h"
#include "game/director/analytics_manager.h"

class GoodsTable;
class Table;

// What the pads for dining tables and for goods tables share. The tutorial takes either for a table.
class TableZone : public PricedBuildZone {
 public:
  void Declare(Fields& f) override;

 private:
  void SetUp() override;
  void LayOutGauge() override;
  void OnPaid() override;

  AnalyticsType _analyticsType = AnalyticsType::None;
};

// Builds a group of dining tables.
class TableCreateArea : public TableZone {
 public:
  bool IsBuilt() const override;

  void Declare(Fields& f) override;
  void Validate() const override;

  std::vector<Ref<Table>> createTables;

 private:
  void ShowBuilt() override;
};

class GoodsTableCreateArea : public TableZone {
 public:
  bool IsBuilt() const override;

  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<GoodsTable> createGoodsTable;

 private:
  void ShowBuilt() override;
};
