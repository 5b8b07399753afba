/*
 * Converts between UTF-8, UTF-16 and single characters. Both whole-text conversions go character
 * by character, ToUtf16 reading through TakeCharacter and ToUtf8 writing through AppendCharacter.
 * Malformed input costs a replacement character and never stops the conversion.
 */
#include "engine/core/unicode.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kHighSurrogate = 0xd800;
constexpr char32_t kLowSurrogate = 0xdc00;
constexpr char32_t kFirstAstral = 0x10000;

bool IsSurrogate(char32_t c) { return c >= kHighSurrogate && c <= 0xdfff; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading one bits give the sequence's length: 0xe2 has three. None means ASCII, and a
  // single one marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in `text`, since it may start the next character.
    if (text.empty() || (text[0] & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text[0] & 0x3f);
    text.remove_prefix(1);
  }
  // The smallest character that needs each length. The bytes c0 80 decode to 0, below 0x80, and
  // are refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, kFirstAstral};
  return character < kSmallest[length] || character > 0x10ffff || IsSurrogate(character) ? kReplacement
                                                                                         : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= kFirstAstral);
  constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
  text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t c = TakeCharacter(text);
    // 0x1f600 becomes d83d de00. The low half needs no subtraction, as 0x10000 leaves the lowest
    // ten bits alone.
    if (c >= kFirstAstral) units += static_cast<char16_t>(kHighSurrogate + ((c - kFirstAstral) >> 10));
    units += static_cast<char16_t>(c >= kFirstAstral ? kLowSurrogate + (c & 0x3ff) : c);
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if ((c & 0xfc00) == kHighSurrogate && i + 1 < units.size() && (units[i + 1] & 0xfc00) == kLowSurrogate) {
      c = kFirstAstral + ((c & 0x3ff) << 10 | (units[++i] & 0x3ff));
    }
    AppendCharacter(text, IsSurrogate(c) ? kReplacement : c);
  }
  return text;
}
