/*
 * Reads prices from data and keeps small per-kind counts of items. CostData checks a price while
 * reading it, using an ItemCounts to notice repeated kinds. ItemCounts is a fixed array filled
 * from the front, and its lookups all go through IndexOf.
 */
#include "game/director/costs.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "game/director/money_math.h"

void CostItem::Declare(Fields& f) {
  f("itemType", itemType);
  f("itemCount", itemCount);
}

void CostData::Read(const Data& data) {
  if (data.IsNumber()) {
    // A bare 250 becomes one entry of 250 Money, and then passes through the same checks as a
    // list.
    cost = {{ItemType::Money, static_cast<int>(data.AsInteger(0, kMostMoney))}};
  } else {
    ReadField(data, cost);
  }
  ItemCounts seen;
  for (const auto& [type, count] : cost) {
    if (type == ItemType::EmptyCup || type == ItemType::Total) data.Fail("this kind cannot be a cost");
    if (seen.Has(type)) data.Fail("a cost names each kind once");
    if (count < 0) data.Fail("a count cannot be negative");
    seen[type] = count;
  }
  // Single entries of 0 pass the loop, so only the total shows a price of nothing.
  if (seen.Sum() == 0) data.Fail("a cost must come to more than 0");
}

ItemCounts::ItemCounts(std::span<const CostItem> entries) {
  // If a kind is repeated, its last count wins.
  for (const auto& [type, count] : entries) (*this)[type] = count;
}

int ItemCounts::Of(ItemType type) const { return Has(type) ? _entries[IndexOf(type)].itemCount : 0; }

int ItemCounts::Sum() const {
  int64_t sum = 0;
  // Added up in 64 bits, so that large counts cannot overflow before Saturated narrows the result.
  for (const CostItem& entry : *this) sum += entry.itemCount;
  return Saturated(sum);
}

int& ItemCounts::operator[](ItemType type) {
  const size_t index = IndexOf(type);
  // A missing kind has the index _size, which is exactly where the new entry goes, so `index`
  // stays right for the return.
  if (index == _size) _entries.at(_size++) = {type, 0};
  return _entries[index].itemCount;
}

// Order matters: the same counts added in a different order compare as unequal.
bool ItemCounts::operator==(const ItemCounts& other) const { return std::ranges::equal(*this, other); }

// Gives _size for a kind that is missing, which Has and operator[] rely on.
size_t ItemCounts::IndexOf(ItemType type) const {
  return static_cast<size_t>(std::ranges::find(*this, type, &CostItem::itemType) - begin());
}
