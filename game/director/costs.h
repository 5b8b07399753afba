#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/stations/item_type.h"

class Fields;

// So many carried items of one kind, or so many of the stage's money units.
struct CostItem {
  ItemType itemType = ItemType::Money;
  int itemCount = 0;

  void Declare(Fields& f);
  bool operator==(const CostItem&) const = default;
};

// The whole price of one thing, in the order it is paid.
struct CostData {
  std::vector<CostItem> cost;

  // A file gives a list of CostItem, or a bare number for money alone.
  void Read(const class Data& data);
};

// A count for each of some kinds of item, in the order the kinds were added. It never allocates.
class ItemCounts {
 public:
  ItemCounts() = default;
  explicit ItemCounts(std::span<const CostItem> entries);
  ItemCounts(std::initializer_list<CostItem> entries) : ItemCounts(std::span(entries)) {}

  bool IsEmpty() const { return _size == 0; }
  bool Has(ItemType type) const { return IndexOf(type) < _size; }
  // 0 for a kind that it does not have.
  int Of(ItemType type) const;
  int Sum() const;

  // Adds the kind, with 0, if it is missing.
  int& operator[](ItemType type);
  void Clear() { _size = 0; }

  const CostItem* begin() const { return _entries.data(); }
  const CostItem* end() const { return begin() + _size; }
  bool operator==(const ItemCounts& other) const;

 private:
  size_t IndexOf(ItemType type) const;

  std::array<CostItem, static_cast<size_t>(ItemType::Total) + 1> _entries{};
  size_t _size = 0;
};
