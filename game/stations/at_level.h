#pragma once

#include <algorithm>
#include <iterator>

// The entry of a tuning list for a level: the nearest one when the list does not reach, and 0 when it is
// empty.
template <class List>
auto AtLevel(const List& list, int level) -> std::remove_cvref_t<decltype(list[0])> {
  if (list.empty()) return {};
  return list[std::clamp(level, 0, static_cast<int>(list.size()) - 1)];
}
