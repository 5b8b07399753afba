#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "platform/mediation.h"
#include "services/ads/adapter.h"

namespace Velquin::Ads::Adapter {

// Drives the mediation service: keeps an ad of each full-screen format loaded, bounds every wait, and reports
// what happens. A format whose unit id is empty is off. Its routines run on the App.
class ApplovinAdapter final : public IAdapter {
 public:
  ~ApplovinAdapter() override;

  void OnApplicationPause(bool pauseStatus) override;
  void Init() override;

  void LoadBanner(BannerPosiiton position) override;
  void HideBanner() override;
  void ShowBanner() override;

  void LoadInterstitial() override;
  // While another request of either format is pending, this one is ignored and never answered.
  void ShowInterstitial(InterstitialCallback callback, std::string_view placement, bool waitUntilLoaded,
                        float timeOut) override;
  void HideInterstitial() override;
  void CancelInterstitial() override { DispatchInterstitial(false); }
  void DispatchInterstitial(bool isShowed);
  bool IsInterstitialReady() const override;

  bool IsRewardedVideoReady() const override;
  // It takes the place of a pending one, which is never answered.
  void ShowRewardedVideo(RewardedCallback callback, std::string_view placement, bool waitUntilLoaded,
                         float timeOut) override;

 private:
  void OnInitialized();
  void OnAdEvent(const MediationEvent& event);
  void OnBannerEvent(const MediationEvent& event);

  void TryInterstitial(bool waitUntilLoaded, float timeOut);
  void OnInterstitialEvent(const MediationEvent& event);

  void LoadRewardedAd();
  Routine ShowRewardedWhenReady(float timeOut);
  void OnRewardedEvent(const MediationEvent& event);
  void DispatchRewarded();

  Subscription _initialized{};
  Subscription _adEvents{};

  bool _bannerLoaded = false;
  bool _bannerShow = false;
  BannerPosiiton _bannerPosition = BannerPosiiton::TOP;

  std::string _interstitialPlacement;
  bool _interstitialShow = false;
  InterstitialCallback _interstitialCallback;
  RoutineHandle _interstitialTimeOut;
  int _retryAttempt = 0;

  std::string _rewardedPlacement;
  RewardedCallback _rewardedVideoCallback;
  RoutineHandle _rewardedWait;
  bool _isRewarded = false;
  float _dealyedLoadTimeRewardedVideo = 0;
};

}  // namespace Velquin::Ads::Adapter
