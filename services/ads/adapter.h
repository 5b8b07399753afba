#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace Velquin::Ads {

// How a rewarded video ended. Only REWARED pays; SUCCESS is one that was closed too early.
enum class Code { NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT };
NAME_ENUM(Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT);

enum class BannerPosiiton { TOP, BOTTOM };

// Either may be empty. An interstitial's is told whether it was shown and closed.
using InterstitialCallback = std::function<void(bool)>;
using RewardedCallback = std::function<void(Code)>;

// The steps on the way to an interstitial, each reported as a custom event of its name.
// clang-format off
enum class EInterstitialAdsFunnel {
  ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV, ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY,
  ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID, ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E
};
// clang-format on
NAME_ENUM(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV,
          ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID,
          ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E);

void SendFunnel(EInterstitialAdsFunnel step);

// Empties `callback` and then calls what it held, which is therefore free to ask for another ad.
template <class Result>
void Answer(std::function<void(Result)>& callback, Result result) {
  if (const auto taken = std::exchange(callback, nullptr)) taken(result);
}

namespace Adapter {

// An ad network, as the AdManager sees it. Time-outs are seconds of game time.
class IAdapter {
 public:
  virtual ~IAdapter() = default;

  virtual void OnApplicationPause(bool pauseStatus) = 0;
  virtual void Init() = 0;

  virtual void LoadBanner(BannerPosiiton position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(InterstitialCallback callback, std::string_view placement,
                                bool waitUntilLoaded, float timeOut) = 0;
  // Both end the pending request; only the second answers it.
  virtual void HideInterstitial() = 0;
  virtual void CancelInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(RewardedCallback callback, std::string_view placement, bool waitUntilLoaded,
                                 float timeOut) = 0;
};

}  // namespace Adapter
}  // namespace Velquin::Ads
