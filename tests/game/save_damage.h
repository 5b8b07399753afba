#pragma once

// Five ways in which one stored value goes bad, for tests that spoil a save key by key.

#include <cctype>
#include <climits>
#include <limits>
#include <ostream>
#include <string>

#include "engine/storage/preferences.h"

inline void Store(const std::string& key, const PreferenceValue& value) {
  if (const auto* number = std::get_if<int>(&value)) Preferences::SetInt(key, *number);
  if (const auto* number = std::get_if<float>(&value)) Preferences::SetFloat(key, *number);
  if (const auto* flag = std::get_if<bool>(&value)) Preferences::SetBool(key, *flag);
  if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetText(key, *text);
}

// Of the same type and form, with `number` wherever it had one.
inline PreferenceValue WithNumbers(const PreferenceValue& value, int number) {
  if (std::holds_alternative<float>(value)) return static_cast<float>(number) * 1e29f;
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return number;
  std::string changed;
  for (size_t i = 0; i < text->size(); ++i) {
    const bool continuesNumber = i > 0 && std::isdigit((*text)[i - 1]);
    if (!std::isdigit((*text)[i]))
      changed += (*text)[i];
    else if (!continuesNumber)
      changed += std::to_string(number);
  }
  return changed;
}

struct Damage {
  const char* name;
  PreferenceValue (*spoil)(const PreferenceValue&);
  // Its numbers are beyond any that the game saves, so what it holds can be more than there was.
  bool holdsMore = false;
};
inline void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

inline const Damage kDamages[] = {
    {"Empty", [](const PreferenceValue&) -> PreferenceValue { return ""; }},
    {"Negative", [](const PreferenceValue& value) { return WithNumbers(value, INT32_MIN); }},
    {"Huge", [](const PreferenceValue& value) { return WithNumbers(value, INT32_MAX); }, true},
    {"WrongType",
     [](const PreferenceValue& value) {
       return std::holds_alternative<int>(value) ? PreferenceValue(2.5f) : PreferenceValue(7);
     }},
    {"Garbage",
     [](const PreferenceValue& value) -> PreferenceValue {
       if (std::holds_alternative<float>(value)) return std::numeric_limits<float>::infinity();
       return "(nan, \xff\xfe{}, inf);;_,Money_;_9,%s%n";
     }},
};

// In place of whatever the preferences hold.
inline void StoreAll(const PreferenceMap& save) {
  Preferences::DeleteAll();
  for (const auto& [key, value] : save) Store(key, value);
}

// `save`, with the value of `key` spoilt.
inline void StoreDamaged(const PreferenceMap& save, const std::string& key, const Damage& damage) {
  StoreAll(save);
  Store(key, damage.spoil(save.at(key)));
}
