/*
 * Loads an app-open ad, shows it on request and fetches another once it was closed or could not be
 * presented. ShowAdIfAvailable does nothing until a load has delivered an ad. The handlers given
 * to the ad update the state and pass paid events on to attribution.
 */
#include "services/ads/app_open_ad_manager.h"

#include "app/core/build_setting.h"
#include "engine/core/log.h"
#include "platform/attribution.h"

namespace Velquin::Ads {
namespace {

void TrackRevenue(std::string_view currency, int64_t millionths) {
  Log::Info("Received paid event. (currency: {}, value: {}", currency, millionths);
  // An amount of 12500 millionths becomes 0.0125.
  const float revenue = static_cast<float>(millionths) / 1e6f;
  AttributionService::Get().TrackAdRevenue({"admob_sdk", revenue, currency, "ADMOB", {}, "APP_OPEN"});
}

}  // namespace

void AppOpenAdManager::LoadAd() {
  const auto keep = [this](std::unique_ptr<AppOpenAd> ad, std::string_view error) {
    if (!ad) return Log::Info("Failed to load the ad. (reason: {})", error);
    _ad = std::move(ad);
  };
  AppOpenAdService::Get().LoadPortrait(BuildSetting::APPOPEN_AD_ID(), keep);
}

void AppOpenAdManager::ShowAdIfAvailable() {
  // The ad stays held while it is on screen, so the flag is needed to turn away a second call.
  if (!_ad || _isShowingAd) return;
  AppOpenAd::Handlers handlers;
  handlers.presented = [this] {
    Log::Info("Displayed app open ad");
    _isShowingAd = true;
  };
  handlers.impressionRecorded = [] { Log::Info("Recorded ad impression"); };
  handlers.dismissed = [this] {
    Log::Info("Closed app open ad");
    _isShowingAd = false;
    Replace();
  };
  handlers.failedToPresent = [this](std::string_view reason) {
    Log::Info("Failed to present the ad (reason: {})", reason);
    Replace();
  };
  handlers.paid = TrackRevenue;
  _ad->Show(std::move(handlers));
}

void AppOpenAdManager::Replace() {
  // From here IsAdAvailable is false until the new load succeeds.
  _ad.reset();
  LoadAd();
}

}  // namespace Velquin::Ads
