#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Amounts are stored in 32 bits. They are worked out in 64 and stop at the ends instead of wrapping round.

inline constexpr int kMostMoney = std::numeric_limits<int>::max();

constexpr int Saturated(int64_t amount) {
  return static_cast<int>(std::clamp<int64_t>(amount, -kMostMoney, kMostMoney));
}

// MoneyProduct(price, count, moneyUnit)
constexpr int MoneyProduct(int first, auto... factors) {
  ((first = Saturated(int64_t{first} * factors)), ...);
  return first;
}
