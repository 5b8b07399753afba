#pragma once

#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"
#include "services/ads/adapter.h"

namespace Velquin::Ads {

// Shows ads through one adapter, and decides whether an interstitial may be shown now. Before Init, and while
// ads are not enabled, a request to show one fails at once.
class AdManager : public Component {
 public:
  using Code = Ads::Code;
  using BannerPosiiton = Ads::BannerPosiiton;

  // The game never waits longer than this for an ad to load.
  static constexpr float kSecondsToWait = 5;

  struct Shared : Facility<Shared> {
    Shared() = default;

    bool Enable = true;
    // Whether a long time in the background ends with an interstitial.
    bool EnablePauseAd = false;

    Ref<AdManager> singleton;
    std::optional<DateTime> windowOpenedAt;
    int adCounter = 0;
  };

  // With the mediation adapter unless another is given. Only the first call counts.
  static void Init(std::unique_ptr<Adapter::IAdapter> adapter = nullptr);
  static AdManager* singleton() { return Shared::Get().singleton; }
  static bool AreAdsEnabled() { return Shared::Get().Enable; }

  static bool IsRewardedAdReady();
  static void ShowRewardedVideo(RewardedCallback callback, std::string_view placement, bool waitUntilLoaded,
                                float timeOut);

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  // It waits kSecondsToWait at most, whatever `timeOut` says.
  static void ShowInterstitial(InterstitialCallback callback, std::string_view placement,
                               bool waitUntilLoaded, float timeOut = kSecondsToWait);
  // Of the one there is, if any. A pending interstitial is told that it was not shown.
  static void CancelInterstitial();
  void Cancel_Interstitial();
  static void HideInterstitial();

  // Shows one if the gate lets it, and calls back when it is over or at once.
  static void ShowInterstitialByCondition(const Action& callback, std::string_view placement);
  // The gate, by the remote configuration. Each call that gets as far as the limit counts against it.
  static bool CheckInterstitial(int stage);

  static void LoadBanner(BannerPosiiton position);
  static void ShowBanner();
  static void HideBanner();

  void OnCreate() override;
  void OnPause(bool isPaused) override;

 private:
  // Null when there is none, and the second also while ads are not enabled.
  static Adapter::IAdapter* AnyAdapter() { return singleton() ? singleton()->_adapter.get() : nullptr; }
  static Adapter::IAdapter* EnabledAdapter() { return AreAdsEnabled() ? AnyAdapter() : nullptr; }

  std::unique_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Velquin::Ads
