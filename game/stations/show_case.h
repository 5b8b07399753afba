#pragma once

#include "game/stations/sale_point.h"

// A display case that sells one kind of item to its own queue while the barista stands at it.
// It has no deposit zone, cashier or grade.
class ShowCase : public SalePoint {
 public:
  ShowCase() : SalePoint(1) {}

  const ItemStack& GetItems() const { return _stacks.front(); }
  Object& ItemParent() const { return *GetItems().anchor; }
  void SetItemCount(int count) { _stacks.front().Fill(itemType, count); }

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnTriggerEnter(Object& other) override;

  ItemType itemType = ItemType::Coffee;

 private:
  void OnPlayerEnter() override;
  void OnPlayerServes() override;
  int IconShift() const override { return 0; }
};
