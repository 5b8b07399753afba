/*
 * Names the kinds of upgrade and declares the call that reports a bought one by its kind and
 * price.
 */
#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace Velquin::Common::AnalyticsHelper {

inline constexpr std::string_view CURRENCY_GOLD = "gold";
inline constexpr std::string_view PLACEMENT_INGAME = "upgrade";

enum class EUpgradeType {
  Worker_Capacity,
  Worker_Speed,
  Worker_Employ,
  Player_Capcarity,
  Player_Speed,
  Player_Price
};
// Lists the enumerators again by hand, spelling included, so both lists have to change together.
NAME_ENUM(EUpgradeType, Worker_Capacity, Worker_Speed, Worker_Employ, Player_Capcarity, Player_Speed,
          Player_Price);

// An upgrade level was bought for money.
void SendUpgradeEvent(EUpgradeType type, int price);

}  // namespace Velquin::Common::AnalyticsHelper

namespace AnalyticsHelper = Velquin::Common::AnalyticsHelper;
