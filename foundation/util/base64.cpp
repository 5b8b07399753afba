/*
 * Converts by shifting bits through an accumulator, in as bytes and out as sixes or the other way
 * round, with `held` counting the bits not yet written.
 */
#include "foundation/util/base64.h"

namespace Velquin::Util {
namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
  }
  // A lone byte 0x4D gives T and leaves the bits 01; shifted to 010000 they give Q, and two = fill
  // the group: TQ==.
  if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) return std::nullopt;
  // At most two, so a third = stays and is refused as a digit.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  unsigned bits = 0;
  int held = 0;
  for (const char digit : digits) {
    const size_t value = kAlphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | value;
    for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8));
  }
  return bytes;
}

}  // namespace Velquin::Util
