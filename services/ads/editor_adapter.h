/*
 * Answers each interstitial or rewarded request with success from a routine on the App, and
 * reports both formats as ready at all times. Cancelling does nothing, so a request once made
 * still gets its answer.
 */
#pragma once

#include "app/core/app.h"
#include "services/ads/adapter.h"

namespace Velquin::Ads::Adapter {

// For development: it needs no network, and every ad succeeds after a second.
class EditorAdapter final : public IAdapter {
 public:
  void OnApplicationPause(bool) override {}
  void Init() override {}
  void LoadBanner(BannerPosiiton) override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  void HideInterstitial() override {}
  void CancelInterstitial() override {}
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedVideoReady() const override { return true; }

  void ShowInterstitial(InterstitialCallback callback, std::string_view, bool, float) override {
    Core::App::Coroutine(AnswerLater(std::move(callback), true));
  }
  void ShowRewardedVideo(RewardedCallback callback, std::string_view, bool, float) override {
    Core::App::Coroutine(AnswerLater(std::move(callback), Code::REWARED));
  }

 private:
  // The callback is taken by value, so the routine owns it through the wait, after the Show call
  // that started it has returned.
  template <class Result>
  static Routine AnswerLater(std::function<void(Result)> callback, Result result) {
    co_await Seconds(1);
    Answer(callback, result);
  }
};

}  // namespace Velquin::Ads::Adapter
