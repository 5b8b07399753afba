/*
 * Reads a JSON file, in which comments are allowed, and keeps it both whole and as one text per
 * key.
 */
#include "platform/desktop/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/storage/files.h"

std::optional<RemoteValues> RemoteValues::Read(const std::string& fileName) {
  const std::string text = ReadFile(Device::Get().dataFolder + "/" + fileName).value_or("{}");
  const auto object = nlohmann::ordered_json::parse(text, nullptr, false, true);
  if (!object.is_object()) return std::nullopt;
  RemoteValues values{object.dump()};
  for (const auto& [key, value] : object.items()) {
    std::optional<std::string>& entry = values.byKey[key];
    // A string loses its quotes and other values stay JSON: "x" gives x, 3 gives 3, null gives
    // none.
    if (!value.is_null()) entry = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}
