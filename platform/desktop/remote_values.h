#pragma once

#include <map>
#include <optional>
#include <string>

// What a remote service would send, from a JSON object in the data folder.
struct RemoteValues {
  // A missing file holds no values; one that is not a JSON object gives none.
  static std::optional<RemoteValues> Read(const std::string& fileName);

  // None for a null too.
  std::optional<std::string> Find(std::string_view key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? std::nullopt : found->second;
  }

  std::string json;
  std::map<std::string, std::optional<std::string>, std::less<>> byKey;
};
