/*
 * Reads a color from hexadecimal text, and gives nothing if the length or any digit is wrong.
 */
#include "engine/core/color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF000080" gives red with an alpha of 128 / 255.
  return hasAlpha ? FromHex(bits >> 8, (bits & 255) / 255.0f) : FromHex(bits);
}
