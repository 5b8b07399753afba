#pragma once

#include <optional>
#include <string_view>

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Gives an enumeration's members their names in files, saves and events. It stands after the enumeration,
// in the same namespace (for a nested one, after the class), and takes up to 64 members:
//
//   NAME_ENUM(Size, Small, Large);
#define NAME_ENUM(Enum, ...)                                                                   \
  inline const auto& EnumNamesOf(Enum) {                                                       \
    using Named = Enum;                                                                        \
    static constexpr EnumName<Named> kNames[] = {NAME_ENUM_SCAN(NAME_ENUM_EACH(__VA_ARGS__))}; \
    return kNames;                                                                             \
  }                                                                                            \
  static_assert(true)

#define NAME_ENUM_EACH(member, ...) \
  {Named::member, #member}, __VA_OPT__(NAME_ENUM_AGAIN NAME_ENUM_CALL(__VA_ARGS__))
#define NAME_ENUM_AGAIN() NAME_ENUM_EACH
#define NAME_ENUM_CALL ()
#define NAME_ENUM_SCAN(...) \
  NAME_ENUM_SCAN16(NAME_ENUM_SCAN16(NAME_ENUM_SCAN16(NAME_ENUM_SCAN16(__VA_ARGS__))))
#define NAME_ENUM_SCAN16(...) NAME_ENUM_SCAN4(NAME_ENUM_SCAN4(NAME_ENUM_SCAN4(NAME_ENUM_SCAN4(__VA_ARGS__))))
#define NAME_ENUM_SCAN4(...) NAME_ENUM_SCAN1(NAME_ENUM_SCAN1(NAME_ENUM_SCAN1(NAME_ENUM_SCAN1(__VA_ARGS__))))
#define NAME_ENUM_SCAN1(...) __VA_ARGS__

template <class E>
concept NamedEnum = requires(E value) {
  EnumNamesOf(value);
};

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view ToString(E value) {
  for (const EnumName<E>& member : EnumNamesOf(E{})) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumName<E>& member : EnumNamesOf(E{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}
