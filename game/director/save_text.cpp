/*
 * Turns lists into separated text and back. The encoders build on `Join` and the list decoders on
 * `Pieces`, with ';' between entries, ',' between the pairs of one `ItemCounts` and '_' inside a
 * pair. Because the three separators differ, a list of counts can be split at ';' and each segment
 * handed to the decoder for a single one.
 */
#include "game/director/save_text.h"

#include <fmt/core.h>

#include "foundation/util/collection_extensions.h"

namespace SaveText {
namespace {

using namespace Velquin::Util::CollectionExtensions;

// Puts a separator after each entry and then removes the last one. The check matters for an empty
// list, since `pop_back` on an empty string is undefined.
std::string Join(const auto& list, char separator, auto toText) {
  std::string text;
  for (const auto& entry : list) (text += toText(entry)) += separator;
  if (!text.empty()) text.pop_back();
  return text;
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
  return text.empty() ? std::vector<std::string>() : ToStringList(text, separator);
}

std::string EncodePairs(const ItemCounts& counts) {
  return Join(counts, ',',
              [](CostItem pair) { return fmt::format("{}_{}", ToString(pair.itemType), pair.itemCount); });
}

}  // namespace

std::string Encode(const std::vector<int>& list) {
  return Join(list, ';', [](int number) { return std::to_string(number); });
}

void Decode(std::string_view text, std::vector<int>& list, int unreadable) {
  list.clear();
  for (const std::string& piece : Pieces(text, ';')) list.push_back(IntValue(piece, unreadable));
}

std::string Encode(const std::vector<GarbageType>& list) { return Join(list, ';', ToString<GarbageType>); }

void Decode(std::string_view text, std::vector<GarbageType>& list) {
  list.clear();
  for (const std::string& piece : Pieces(text, ';')) {
    list.push_back(ParseEnum<GarbageType>(piece).value_or(GarbageType::Total));
  }
}

std::string Encode(const std::vector<ItemType>& list) { return Join(list, ';', ToString<ItemType>); }

void Decode(std::string_view text, std::vector<ItemType>& list) {
  list.clear();
  for (const std::string& piece : Pieces(text, ';')) {
    // Here a bad piece leaves no gap: if the second of three is unknown, the third becomes the
    // second.
    if (const auto type = ParseEnum<ItemType>(piece)) list.push_back(*type);
  }
}

std::string Encode(const ItemCounts& counts) {
  return EncodePairs(counts.IsEmpty() ? ItemCounts{{ItemType::Money, 0}} : counts);
}

void Decode(std::string_view text, ItemCounts& counts) {
  counts.Clear();
  for (const std::string& pair : Pieces(text, ',')) {
    // "Money" has one half and is skipped. Of "Money_40,Money_5" the first pair wins, leaving 40.
    const std::vector<std::string> halves = Pieces(pair, '_');
    if (halves.size() < 2) continue;
    const auto type = ParseEnum<ItemType>(halves[0]);
    const auto count = TryParse<int>(halves[1]);
    // A count below 0 is damage: as an amount owed it would pay off what it stands for.
    if (type && count && *count >= 0 && !counts.Has(*type)) counts[*type] = *count;
  }
}

// Uses `EncodePairs` directly, so empty counts inside a list become an empty segment and not
// "Money_0".
std::string Encode(const std::vector<ItemCounts>& list) { return Join(list, ';', EncodePairs); }

void Decode(std::string_view text, std::vector<ItemCounts>& list) {
  list.clear();
  // Adds an entry before reading its pairs, so a segment with no readable pair still holds its
  // place.
  for (const std::string& segment : Pieces(text, ';')) Decode(segment, list.emplace_back());
}

// Nothing is escaped: a piece must not contain ';', or it comes back as two.
std::string Encode(const std::vector<std::string>& list) {
  return Join(list, ';', [](std::string_view piece) { return piece; });
}

void Decode(std::string_view text, std::vector<std::string>& list) { list = Pieces(text, ';'); }

// One decimal is kept, so 1.26 is stored as 1.3.
std::string EncodeVector(Vec3 vector) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

std::optional<Vec3> DecodeVector(std::string_view text, Vec3 fallback) {
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  const std::vector<std::string> parts = Pieces(text, ',');
  if (parts.size() != 3) return std::nullopt;
  const auto x = TryParse<float>(parts[0]);
  const auto y = TryParse<float>(parts[1]);
  const auto z = TryParse<float>(parts[2]);
  // One bad part discards the other two as well: "(1.5, x, 2.0)" gives the whole `fallback`, while
  // "(1.5, 2.0)" has already returned nothing.
  return x && y && z ? Vec3(*x, *y, *z) : fallback;
}

}  // namespace SaveText
