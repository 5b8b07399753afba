/*
 * Connects the AdsAndAnalytics interface of the application to the ad manager and the analytics
 * sender. Services owns one Layer, which mostly forwards its calls; OnReturn alone adds a rule,
 * offering an interstitial after a long absence.
 */
#include "services/services.h"

#include "app/core/ads_and_analytics.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_test_ui.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/analytics/analytics_sender.h"

namespace Velquin {

using Ads::AdManager;
using Core::AnalyticsV2::AnalyticsSender;

class Services::Layer final : public Core::AdsAndAnalytics {
 public:
  void InitAds() override { AdManager::Init(); }
  bool IsInterstitialReady() const override { return AdManager::IsInterstitialReady(); }
  void LoadAppOpenAd() override { _appOpenAds.LoadAd(); }
  bool IsAppOpenAdAvailable() const override { return _appOpenAds.IsAdAvailable(); }
  void OpenAdTestPanel() override { Ads::AdTestUI::Create(); }

  void OnReturn(double secondsAway) override {
    constexpr double kSecondsAwayForAd = 90;
    constexpr std::string_view kPlacement = "paused";
    // The limit itself is not enough: 90 seconds away shows nothing, 90.5 goes on.
    if (!_ads.EnablePauseAd || secondsAway <= kSecondsAwayForAd) return;
    // Reported before the ad manager decides, so a prompt does not mean that an ad was shown.
    AnalyticsSender::AdsInterstitialEvent().Prompt(kPlacement);
    AdManager::ShowInterstitialByCondition({}, kPlacement);
  }

  void InitAnalytics() override { AnalyticsSender::Init(); }
  void AddUserProperty(std::string_view key, std::string_view value) override {
    AnalyticsSender::AddUserProperty(key, std::string(value));
  }
  void SendCustomEvent(std::string_view name) override { AnalyticsSender::CustomEvent().Send(name); }

 private:
  // Members are destroyed in reverse order, so the analytics go first and this last.
  AdManager::Shared _ads;
  Ads::AppOpenAdManager _appOpenAds;
  AnalyticsSender _analytics;
};

Services::Services() : _layer(std::make_unique<Layer>()) {}
// Defined here because unique_ptr needs the complete Layer to delete it.
Services::~Services() = default;

}  // namespace Velquin

void RegisterServiceComponents(Scene& scene) { scene.Register<Velquin::Ads::AdTestUI>(); }
