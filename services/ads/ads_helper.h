#pragma once

#include <functional>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"

// The one way in which the game asks for an ad.
namespace Velquin::Common::AdsHelper {

// The names are what the ad network and the analytics see.
// clang-format off
enum class EPlacement {
  Unknown, coffee_exhaust, player_capacity, player_speed, player_price, worker_capacity, worker_speed,
  worker_employ, money_floor, boost_floor, capa_floor, offline_reward, boost_ui, capa_ui, money_ui, next_level,
  christmas_ui, best_upgrade, quick_out
};
// clang-format on
NAME_ENUM(EPlacement, Unknown, coffee_exhaust, player_capacity, player_speed, player_price, worker_capacity,
          worker_speed, worker_employ, money_floor, boost_floor, capa_floor, offline_reward, boost_ui,
          capa_ui, money_ui, next_level, christmas_ui, best_upgrade, quick_out);

// Pauses the sound, waits up to 5 s for a video and shows it. `done` is called once, maybe before this
// returns, with true only if the video paid out. Do not ask again before it has been.
void ShowRewardedVideoAds(EPlacement placement, std::function<void(bool)> done);
void ShowRewardedVideoAds(std::string_view placement, std::function<void(bool)> done);

// The game shows no interstitials: `done` is called at once.
inline void ShowInterstitial(std::string_view /*placement*/, const Action& done) {
  if (done) done();
}
inline void ShowInterstitial(EPlacement placement, const Action& done) {
  ShowInterstitial(ToString(placement), done);
}

// A development build can grant every reward without a video.
inline constexpr std::string_view IS_SKIPPED_REWARDED_VIDEO_ADS = "ah_isrva";
bool IsSkippedRewardedVideoAds();
void SetSkippedRewardedVideoAds(bool isSkipped);

}  // namespace Velquin::Common::AdsHelper

namespace AdsHelper = Velquin::Common::AdsHelper;
