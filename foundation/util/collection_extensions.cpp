/*
 * Parses text into values and splits it into pieces. TryParse trims, then takes a route by type:
 * words for bool, group commas removed for floating point, the text as it is for integers. Both
 * number routes end in ParseNumber, which accepts only a text that was read to its end.
 */
#include "foundation/util/collection_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Velquin::Util::CollectionExtensions {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

bool Spells(std::string_view text, std::string_view lowerCaseWord) {
  // Setting the bit of ' ' turns an ASCII capital into its small letter, so TRUE and True match
  // too.
  return std::ranges::equal(text, lowerCaseWord, [](char c, char letter) { return (c | ' ') == letter; });
}

// Only commas between the first digit and the point or exponent go: 1,234.5 becomes 1234.5, while
// 1.2,3 keeps its comma and fails to parse.
std::string WithoutGroupSeparators(std::string_view text) {
  std::string digits(text);
  const size_t firstDigit = digits.find_first_of("0123456789");
  const size_t wholeEnd = std::min(digits.find_first_of(".eE"), digits.size());
  if (firstDigit >= wholeEnd) return digits;
  const auto end = digits.begin() + wholeEnd;
  digits.erase(std::remove(digits.begin() + firstDigit, end, ','), end);
  return digits;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  // from_chars takes a minus but no plus. The +- is left alone, or +-5 would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trimmed(text);
  if constexpr (std::is_same_v<T, bool>) {
    return Spells(text, "true") ? true : Spells(text, "false") ? std::optional(false) : std::nullopt;
  } else if constexpr (std::is_floating_point_v<T>) {
    return ParseNumber<T>(WithoutGroupSeparators(text));
  } else {
    return ParseNumber<T>(text);
  }
}

// The template's body is in this file, so other files can parse only the types listed here.
template std::optional<bool> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);

std::vector<std::string> ToStringList(std::string_view s, char separator) {
  std::vector<std::string> pieces;
  if (IsNullOrEmpty(s)) return pieces;
  // The bound is <=, so a separator at the end gives a last empty piece: "a,,b," splits into "a",
  // "", "b" and "".
  for (size_t start = 0; start <= s.size(); start += pieces.back().size() + 1) {
    pieces.emplace_back(s.substr(start, s.find(separator, start) - start));
  }
  return pieces;
}

}  // namespace Velquin::Util::CollectionExtensions
