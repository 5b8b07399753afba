#pragma once

#include <algorithm>
#include <span>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Velquin::Util::EnumUtil {

// Gives up after 20 draws that were all to be ignored: it then logs an error and returns 0.
template <NamedEnum T>
T GetRandomValueWithIgnoreValues(std::span<const T> ignoreValues) {
  constexpr int kDraws = 20;
  const std::span<const EnumName<T>> members = EnumNamesOf(T{});
  for (int draw = 0; draw < kDraws && !members.empty(); ++draw) {
    const T value = members[Random::Range(0, static_cast<int>(members.size()))].value;
    if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) return value;
  }
  Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}", TypeName(typeid(T)));
  return T{};
}

template <NamedEnum T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
  return GetRandomValueWithIgnoreValues<T>({&ignoreValue, 1});
}

template <NamedEnum T>
T GetRandomValue() {
  return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Velquin::Util::EnumUtil

// Hash and equality in one, for containers keyed by item type or another enumeration.
struct SomeTypeComparer {
  size_t operator()(NamedEnum auto value) const { return static_cast<size_t>(value); }
  template <NamedEnum T>
  bool operator()(T a, T b) const {
    return a == b;
  }
};
