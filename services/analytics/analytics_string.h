/*
 * Fixes the spelling of a currency word and of the placements as checked identifiers.
 */
#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

// Words that the dashboards know.
namespace Velquin::Core::AnalyticsString {

inline constexpr std::string_view COIN = "coin";

// clang-format off
enum class FB_Placement {
  // NAME_ENUM below repeats this list, so a new placement goes into both, spelt the same.
  flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop, levelend_play, skinshop_cute,
  random_unlock, app_start
};
// clang-format on
NAME_ENUM(FB_Placement, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop,
          levelend_play, skinshop_cute, random_unlock, app_start);

}  // namespace Velquin::Core::AnalyticsString
