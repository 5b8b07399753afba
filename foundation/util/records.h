#pragma once

#include <fmt/core.h>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/util/collection_extensions.h"

namespace Velquin::Util {
using Json = nlohmann::ordered_json;
}

// Plain records to and from JSON objects. A record lists its public fields once:
//
//   void ListFields(auto&& field) { field("id", id); field("key", key); }
namespace Velquin::Util::StringExtensions {

// The text form of the value under `key`; empty when there is none.
std::string TextOf(const Json& object, std::string_view key);

// Forgiving: what does not parse gives 0, and any text but "false" or nothing gives true.
// Fields of other types are left alone.
template <class T>
void DecodeField(const std::string& text, T& field) {
  using CollectionExtensions::Value;
  if constexpr (std::is_same_v<T, bool>) {
    field = Value(text, !text.empty());
  } else if constexpr (NamedEnum<T> && sizeof(T) == sizeof(int32_t)) {
    field = ParseEnum<T>(text).value_or(static_cast<T>(Value(text, 0)));
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float>) {
    field = Value(text, T{});
  } else if constexpr (std::is_same_v<T, std::string>) {
    field = text;
  }
}

template <class Record>
bool DecodeTo(const Json* jsonNode, Record& o) {
  if (!jsonNode) {
    Log::Info("Not JsonClass!!!");
    return false;
  }
  o.ListFields(
      [jsonNode](std::string_view name, auto& field) { DecodeField(TextOf(*jsonNode, name), field); });
  return true;
}

// The caller includes <nlohmann/json.hpp>.
template <class Record, class Object = Json>
Object EncodeToJsonClass(Record o) {
  Object object = Object::object();
  o.ListFields([&object]<class T>(const char* name, const T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!CollectionExtensions::IsNullOrEmpty(field)) object[name] = field;
    } else if constexpr (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t)) {
      object[name] = static_cast<int32_t>(field);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                         std::is_floating_point_v<T>) {
      object[name] = field;
    }
  });
  return object;
}

// The record's name, then a "name:value" line for each field.
template <class Record>
std::string Obj2String(Record o) {
  std::string dump = TypeName(typeid(Record)) + "\n";
  o.ListFields([&dump]<class T>(std::string_view name, const T& field) {
    if constexpr (NamedEnum<T>) {
      dump += fmt::format("{}:{}\n", name, ToString(field));
    } else if constexpr (fmt::is_formattable<T>()) {
      dump += fmt::format("{}:{}\n", name, field);
    } else {
      dump += fmt::format("{}:{}\n", name, TypeName(typeid(T)));
    }
  });
  return dump;
}

}  // namespace Velquin::Util::StringExtensions
