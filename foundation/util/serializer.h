#pragma once

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fatal.h"
#include "foundation/util/base64.h"

// Numbers, enumerations, strings, vectors and records with `ListFields` (see records.h), to Base64 and back.
// The bytes start with the type's name, and each string and list with its length.
class Serializer {
 public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  template <class T>
  static std::string ObjectToStringSerialize(T saveData) {
    std::string bytes, name = TypeName(typeid(T));
    Write(bytes, name);
    Write(bytes, saveData);
    return Velquin::Util::ToBase64(bytes);
  }

  // None for an empty text. Throws an Error for one that is anything but a whole T.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::string> bytes = Velquin::Util::FromBase64(text);
    Expect(bytes.has_value(), "the text is not Base64");
    std::string_view rest = *bytes;
    std::string name;
    Read(rest, name);
    Expect(name == TypeName(typeid(T)), "the record is of another type");
    T value{};
    Read(rest, value);
    Expect(rest.empty(), "there are bytes after the record");
    return value;
  }

 private:
  static void Expect(bool holds, const char* problem) {
    if (!holds) throw Error(problem);
  }

  template <class T>
  static void Write(std::string& bytes, T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.size(); }) {
      auto length = static_cast<uint32_t>(value.size());
      Write(bytes, length);
      for (auto& element : value) Write(bytes, element);
    } else {
      value.ListFields([&bytes](std::string_view, auto& field) { Write(bytes, field); });
    }
  }

  template <class T>
  static void Read(std::string_view& rest, T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Expect(rest.size() >= sizeof value, "the record is cut short");
      Expect(!std::is_same_v<T, bool> || rest[0] == 0 || rest[0] == 1, "a flag is neither set nor clear");
      std::memcpy(&value, rest.data(), sizeof value);
      rest.remove_prefix(sizeof value);
    } else if constexpr (requires { value.size(); }) {
      uint32_t length = 0;
      Read(rest, length);
      Expect(length <= rest.size(), "a list is longer than the record");
      // It grows only as elements are really read, so a hostile length reserves nothing.
      for (value.clear(); value.size() < length; Read(rest, value.back())) value.push_back({});
    } else {
      value.ListFields([&rest](std::string_view, auto& field) { Read(rest, field); });
    }
  }
};
