/*
 * Stores a map as two lists, in which `keys[i]` belongs to `values[i]`. Saving calls
 * OnBeforeSerialize to fill the lists from the map; loading goes through Read, which fills the
 * lists and then rebuilds the map with OnAfterDeserialize.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <vector>

#include "engine/assets/fields.h"

// A map with any kind of key that assets store as two parallel lists: {"keys": [...], "values": [...]}.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
 public:
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void OnAfterDeserialize() {
    // Cleared before the check, so lists of unequal length leave an empty map.
    this->clear();
    if (keys.size() != values.size()) {
      throw LoadError(
          fmt::format("thier are {0} keys and {1} values after deserialization. Make sure that both key and "
                      "value types are serializable.",
                      keys.size(), values.size()));
    }
    // `emplace` keeps the first value when a key is repeated.
    for (size_t i = 0; i < keys.size(); ++i) this->emplace(keys[i], values[i]);
  }

  void Read(const Data& data) {
    struct Lists {
      SerializableDictionary& owner;
      void Declare(Fields& f) {
        f("keys", owner.keys);
        f("values", owner.values);
      }
    } lists{*this};
    Fields::Load(data, lists);
    // Reported again through `data`, which is not known where the error is thrown.
    try {
      OnAfterDeserialize();
    } catch (const LoadError& error) {
      data.Fail(error.what());
    }
  }

  // Scratch space outside a save or load.
  std::vector<Key> keys;
  std::vector<Value> values;
};
