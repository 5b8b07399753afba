#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Velquin::Util::CollectionExtensions {

// The whole text, with white space around it allowed, as a bool, an integer in range or a finite number.
// Numbers have a decimal point, and commas between groups, in every locale.
template <class T>
std::optional<T> TryParse(std::string_view text);

template <class T>
T Value(std::string_view o, T fallback) {
  return TryParse<T>(o).value_or(fallback);
}

inline constexpr auto BoolValue = Value<bool>;
inline constexpr auto FloatValue = Value<float>;
inline constexpr auto DoubleValue = Value<double>;
inline constexpr auto SbyteValue = Value<int8_t>;
inline constexpr auto ShortValue = Value<int16_t>;
inline constexpr auto IntValue = Value<int32_t>;
inline constexpr auto LongValue = Value<int64_t>;
inline constexpr auto ByteValue = Value<uint8_t>;
inline constexpr auto UshortValue = Value<uint16_t>;
inline constexpr auto UintValue = Value<uint32_t>;
inline constexpr auto UlongValue = Value<uint64_t>;

inline bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }

// Keeps empty pieces.
std::vector<std::string> ToStringList(std::string_view s, char separator);

// Skips empty and "null" pieces; one that does not parse gives 0.
template <class T>
std::vector<T> ToList(std::string_view s, char separator) {
  std::vector<T> list;
  for (const std::string& piece : ToStringList(s, separator)) {
    if (!IsNullOrEmpty(piece)) list.push_back(Value(piece, T{}));
  }
  return list;
}

inline constexpr auto ToBoolList = ToList<bool>;
inline constexpr auto ToFloatList = ToList<float>;
inline constexpr auto ToDoubleList = ToList<double>;
inline constexpr auto ToSbyteList = ToList<int8_t>;
inline constexpr auto ToShortList = ToList<int16_t>;
inline constexpr auto ToIntList = ToList<int32_t>;
inline constexpr auto ToLongList = ToList<int64_t>;
inline constexpr auto ToByteList = ToList<uint8_t>;
inline constexpr auto ToUshortList = ToList<uint16_t>;
inline constexpr auto ToUintList = ToList<uint32_t>;
inline constexpr auto ToUlongList = ToList<uint64_t>;

// Only ever swaps across the middle, so the last of an odd number stays where it is.
template <class T>
void Shuffle(std::span<T> items) {
  constexpr int kPasses = 5;
  const int half = static_cast<int>(items.size() / 2);
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int i = 0; i < half; ++i) std::swap(items[i], items[half + Random::Range(0, half)]);
  }
}

inline constexpr auto ShuffleIntArray = Shuffle<int>;
inline constexpr auto ShuffleIntList = Shuffle<int>;
inline constexpr auto ShuffleStringList = Shuffle<std::string>;

}  // namespace Velquin::Util::CollectionExtensions
