/*
 * Text helpers: an MD5 digest, name conversion, shortening, Base64 and escaping. Md5Sum pads its
 * input to whole blocks and runs DigestBlock over them in order, each block starting from the
 * state the last one left. The Base64 and escaping functions go through UTF-16, so they work on
 * 16-bit units and not on the bytes of the input.
 */
#include "foundation/util/string_extensions.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/unicode.h"
#include "foundation/util/base64.h"

namespace Velquin::Util::StringExtensions {
namespace {

static_assert(std::endian::native == std::endian::little,
              "words and UTF-16 units are copied as they lie in memory");

using Md5State = std::array<uint32_t, 4>;
constexpr size_t kMd5Block = 64;

// RFC 1321, section 3.4.
void DigestBlock(Md5State& state, const char* block) {
  constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  uint32_t words[16];
  std::memcpy(words, block, kMd5Block);
  auto [a, b, c, d] = state;
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    // One mix for each round of 16 steps, and `picks` likewise gives the word each step reads.
    const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const int picks[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    // The step's constant is worked out here instead of being read from a table; the angle is in
    // radians.
    const auto sine = static_cast<uint32_t>(std::abs(std::sin(i + 1.0)) * 4294967296.0);
    const uint32_t next =
        b + std::rotl(a + mixes[round] + sine + words[picks[round] % 16], kShifts[round][i % 4]);
    // Runs from the inside out: b takes `next`, c the old b, d the old c and a the old d.
    a = std::exchange(d, std::exchange(c, std::exchange(b, next)));
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
  const auto bitCount = std::bit_cast<std::array<char, 8>>(uint64_t{strToEncrypt.size()} * 8);
  // The 0x80 byte is added even when the text already fills a block. Zeros then leave room for the
  // 8-byte bit count: 3 bytes of text end up as 64, and 56 bytes as 128.
  std::string padded = std::string(strToEncrypt) + '\x80';
  while ((padded.size() + bitCount.size()) % kMd5Block != 0) padded += '\0';
  padded.append(bitCount.data(), bitCount.size());

  Md5State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t at = 0; at < padded.size(); at += kMd5Block) DigestBlock(state, &padded[at]);
  return fmt::format("{:02x}", fmt::join(std::bit_cast<std::array<uint8_t, 16>>(state), ""));
}

std::string ConvertClassString(std::string_view inValue) {
  std::string result;
  for (size_t i = 0; i < inValue.size(); ++i) {
    // An underscore in first place is kept, so "_ab" gives "_Ab".
    if (i > 0 && inValue[i] == '_') continue;
    result += i == 0 || inValue[i - 1] == '_' ? Capital(inValue[i]) : inValue[i];
  }
  return result;
}

std::string Short(std::string_view o, int length) {
  std::string_view rest = o;
  while (length-- > 0 && !rest.empty()) TakeCharacter(rest);
  // What is left in `rest` tells where to cut: "abcde" with 3 gives "abc...". A length of 0 or
  // less gives "..." for any text that is not empty.
  return rest.empty() ? std::string(o) : std::string(o.substr(0, o.size() - rest.size())) + "...";
}

std::string EncodeToBase64(std::string_view txt) {
  const std::u16string units = ToUtf16(txt);
  return ToBase64({reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)});
}

std::optional<std::string> DecodeFromBase64(std::string_view txt) {
  const std::optional<std::string> bytes = FromBase64(txt);
  // An odd number of bytes can't be UTF-16.
  if (!bytes || bytes->size() % sizeof(char16_t) != 0) return std::nullopt;
  std::u16string units(bytes->size() / sizeof(char16_t), u'\0');
  std::memcpy(units.data(), bytes->data(), bytes->size());
  return ToUtf8(units);
}

std::string Unicode(std::string_view o) { return ToUtf8(ToUtf16(o)); }

std::string UTF8(std::string_view str) {
  std::string escaped;
  // A character beyond U+FFFF is two units, so it gives two escapes.
  for (const unsigned unit : ToUtf16(str)) {
    escaped +=
        unit >= ' ' && unit <= '~' ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", unit);
  }
  return escaped;
}

std::string Join(std::span<const std::string> list, std::string_view delemiter) {
  return fmt::to_string(fmt::join(list, delemiter));
}

}  // namespace Velquin::Util::StringExtensions
