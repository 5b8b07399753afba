#pragma once

#include <array>
#include <span>

#include "game/stations/item_type.h"

// What a guest still wants: a count of each kind, in the order they were asked for.
class Order {
 public:
  struct Line {
    ItemType type;
    int count;
  };

  std::span<const Line> Lines() const { return std::span(_lines).first(_lineCount); }
  bool IsEmpty() const { return _lineCount == 0; }
  int CountOf(ItemType type) const;
  int TotalCount() const;

  // A drink and a food at most. A count below 1 adds nothing.
  void Add(ItemType type, int count);
  // A line that reaches 0 goes.
  void TakeOne(ItemType type);

 private:
  std::array<Line, 2> _lines{};
  int _lineCount = 0;
};
