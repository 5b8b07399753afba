/*
 * Keeps the order's lines packed at the front of a fixed array, with _lineCount marking the end of
 * those in use.
 */
#include "game/stations/order.h"

#include <algorithm>

int Order::CountOf(ItemType type) const {
  int count = 0;
  for (const Line& line : Lines()) count += line.type == type ? line.count : 0;
  return count;
}

int Order::TotalCount() const {
  int count = 0;
  for (const Line& line : Lines()) count += line.count;
  return count;
}

void Order::Add(ItemType type, int count) {
  if (count > 0) _lines.at(_lineCount++) = {type, count};
}

void Order::TakeOne(ItemType type) {
  const auto end = _lines.begin() + _lineCount;
  const auto line = std::ranges::find(_lines.begin(), end, type, &Line::type);
  if (line == end || --line->count > 0) return;
  // With lines of 1 and 2, taking the first kind moves the 2 to index 0, keeping the order asked.
  std::shift_left(line, end, 1);
  --_lineCount;
}
