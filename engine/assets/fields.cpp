/*
 * Does the bookkeeping for loading a record and reads the basic value types. While the target
 * declares its fields, Claim notes each name and hands out the matching member. RejectUnknown then
 * looks for members that no field claimed, so it must run after Declare.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

template <class V>
void ReadVector(const Data& data, V& value) {
  if (data.IsNumber()) {
    value = V(static_cast<float>(data.AsNumber()));
    return;
  }
  // Elements fails unless the count matches, which keeps the indexing below in range.
  const std::vector<Data> elements = data.Elements(V::length());
  for (int i = 0; i < V::length(); ++i) value[i] = static_cast<float>(elements[i].AsNumber());
}

}  // namespace

const Data* Fields::Claim(std::string_view name) {
  // Noted even if the file lacks the field, so that the error can list it.
  _names.push_back(name);
  const auto found = std::ranges::find(_members, name, &Data::Member::key);
  return found == _members.end() ? nullptr : &found->value;
}

void Fields::RejectUnknown(std::string_view ignoredKey) const {
  for (const auto& [key, value] : _members) {
    // An empty ignoredKey ignores nothing, so a member whose key is "" is still reported.
    if ((!key.empty() && key == ignoredKey) || std::ranges::find(_names, key) != _names.end()) continue;
    value.Fail(fmt::format("there is no field \"{}\"; the fields are: {}", key, fmt::join(_names, ", ")));
  }
}

void ReadValue(const Data& data, bool& value) { value = data.AsBool(); }
void ReadValue(const Data& data, std::string& value) { value = data.AsText(); }
void ReadValue(const Data& data, Vec2& value) { ReadVector(data, value); }
void ReadValue(const Data& data, Vec3& value) { ReadVector(data, value); }
void ReadValue(const Data& data, Vec4& value) { ReadVector(data, value); }

void ReadValue(const Data& data, Quat& value) {
  Vec3 angles{};
  ReadVector(data, angles);
  // ReadVector has spread a lone number over all three angles; kUp keeps only the turn about the
  // up axis.
  value = Euler(data.IsNumber() ? angles * kUp : angles);
}

void ReadValue(const Data& data, Color& value) {
  const std::optional<Color> color = Color::Parse(data.AsText());
  if (!color) data.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
  value = *color;
}
