#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

struct StageItem;

// What orders and meals have in common. Prices are in the cafe's money units.

// A price that does not fit an int stays at the largest that does.
constexpr int SaturatedPrice(int64_t price) {
  return static_cast<int>(std::min<int64_t>(price, std::numeric_limits<int>::max()));
}

// The line's price plus the barista's bonus and the remote offset, which count `bonusWeight` times; at
// least 1.
int UnitPrice(const StageItem& line, int bonusWeight = 1);
// Rounded up, with the price boost.
int BoostedPrice(int price);
// What every second table from the fourth on adds to an order.
int TableBonus();
