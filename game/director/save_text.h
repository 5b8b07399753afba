#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/director/costs.h"

// The texts in which a save keeps its lists. Decoding replaces the list and never fails: a bad number or kind
// of garbage keeps its place as `unreadable` or `Total`, and any other bad piece is skipped.
namespace SaveText {

// "3;0;12"
std::string Encode(const std::vector<int>& list);
void Decode(std::string_view text, std::vector<int>& list, int unreadable = 0);

// "Garbage02;Total"
std::string Encode(const std::vector<GarbageType>& list);
void Decode(std::string_view text, std::vector<GarbageType>& list);

// "Coffee;Coffee;CoffeePackage"
std::string Encode(const std::vector<ItemType>& list);
void Decode(std::string_view text, std::vector<ItemType>& list);

// "Money_40,Coffee_2", or "Money_0" for none. A negative count is a bad number.
std::string Encode(const ItemCounts& counts);
void Decode(std::string_view text, ItemCounts& counts);

// "Money_40,Coffee_2;;Money_15"
std::string Encode(const std::vector<ItemCounts>& list);
void Decode(std::string_view text, std::vector<ItemCounts>& list);

std::string Encode(const std::vector<std::string>& list);
void Decode(std::string_view text, std::vector<std::string>& list);

// "(1.5, 0.0, -3.3)", in every locale.
std::string EncodeVector(Vec3 vector);
// Nothing unless it has three parts; `fallback` if one of them is no finite number.
std::optional<Vec3> DecodeVector(std::string_view text, Vec3 fallback);

}  // namespace SaveText
