/*
 * Surrounds a rewarded video with what the game needs: it ends a pending interstitial, pauses the
 * sound, reports to analytics and turns the resulting Code into one bool. Both overloads meet in
 * the one that takes a string. When videos are skipped, the reward is granted before any of these
 * steps.
 */
#include "services/ads/ads_helper.h"

#include "app/core/build_setting.h"
#include "app/core/user.h"
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_sender.h"

namespace Velquin::Common::AdsHelper {

using Ads::AdManager;
using Core::AnalyticsV2::AnalyticsSender;

void ShowRewardedVideoAds(EPlacement placement, std::function<void(bool)> done) {
  ShowRewardedVideoAds(ToString(placement), std::move(done));
}

void ShowRewardedVideoAds(std::string_view placement, std::function<void(bool)> done) {
  if (IsSkippedRewardedVideoAds()) return Ads::Answer(done, true);
  AdManager::CancelInterstitial();
  // Must come before the request, which can be answered before it returns, for instance when there
  // is no adapter. Pausing afterwards would then leave the sound off.
  Mixer::SetPaused(true);
  AnalyticsSender::AdsRewardedVideoEvent().Show(placement);

  const auto onResult = [name = std::string(placement), done = std::move(done)](AdManager::Code code) {
    Mixer::SetPaused(false);
    // A video closed too early ends with SUCCESS, which counts as not rewarded here.
    const bool isRewarded = code == AdManager::Code::REWARED;
    if (isRewarded) {
      AnalyticsSender::AdsRewardedVideoEvent().Complete(name);
      Core::User::SetIsRewardShown(true);
    } else {
      AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(name, {});
    }
    if (done) done(isRewarded);
  };
  AdManager::ShowRewardedVideo(onResult, placement, true, AdManager::kSecondsToWait);
}

bool IsSkippedRewardedVideoAds() {
  return BuildSetting::IS_DEV() && Preferences::GetInt(IS_SKIPPED_REWARDED_VIDEO_ADS) == 1;
}

void SetSkippedRewardedVideoAds(bool isSkipped) {
  Preferences::SetInt(IS_SKIPPED_REWARDED_VIDEO_ADS, isSkipped);
}

}  // namespace Velquin::Common::AdsHelper
