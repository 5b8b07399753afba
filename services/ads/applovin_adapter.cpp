/*
 * Drives banners, interstitials and rewarded videos through the MediationService. Init subscribes
 * to its events, the initialized event starts the first loads, and ad events then pass through
 * OnAdEvent to the handler for their format. A full-screen request leaves its callback and
 * placement in members, where a later event or a time-out finds them. Answer empties the callback
 * before calling it, so a stored callback runs at most once.
 */
#include "services/ads/applovin_adapter.h"

#include <algorithm>

#include "app/core/app.h"
#include "app/core/build_setting.h"
#include "app/core/user.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_sender.h"

namespace Velquin::Ads::Adapter {
namespace {

using namespace Core::AnalyticsV2;
using enum EInterstitialAdsFunnel;
using Core::App;
using Core::User;
using Kind = MediationEvent::Kind;

constexpr std::string_view kDebuggerShownKey = "SDK_TEST";
constexpr Color kBannerBackground = Color::FromHex(0x000000);
constexpr int kMostRetryDoublings = 6;
constexpr float kRewardedRetrySeconds = 5;
// The reward may be reported just after the video has closed.
constexpr float kSecondsToDispatch = 0.5f;

MediationService& Sdk() { return MediationService::Get(); }

ErrorInfo ErrorOf(const MediationEvent& event) { return {EErrorFromType::MaxSdk, event.errorCode}; }

const Delegator::AdsEventDelegator& EventsOf(AdFormat format) {
  if (format == AdFormat::Interstitial) return AnalyticsSender::AdsInterstitialEvent();
  if (format == AdFormat::Rewarded) return AnalyticsSender::AdsRewardedVideoEvent();
  return AnalyticsSender::AdsBannerEvent();
}

// Takes the action by value, because a coroutine keeps its parameters in its own frame; a
// reference could dangle once After has returned.
Routine Later(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

RoutineHandle After(float seconds, const Action& action) { return App::Coroutine(Later(seconds, action)); }

}  // namespace

ApplovinAdapter::~ApplovinAdapter() {
  // Both handlers capture this, so they must not stay subscribed after the adapter is gone.
  Sdk().initialized.Unsubscribe(_initialized);
  Sdk().adEvent.Unsubscribe(_adEvents);
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
  // A pause is reported only while a rewarded request waits for its answer, under the placement of
  // that request.
  if (_rewardedVideoCallback) AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

void ApplovinAdapter::Init() {
  if (_initialized != Subscription::None) return;
  // Both subscriptions are made before the SDK starts, so that no event from its start is missed.
  _initialized = Sdk().initialized.Subscribe([this] { OnInitialized(); });
  _adEvents = Sdk().adEvent.Subscribe([this](const MediationEvent& event) { OnAdEvent(event); });
  Sdk().Init(BuildSetting::MediationKey());
  if (BuildSetting::IS_DEV()) Sdk().SetVerboseLogging(true);
}

void ApplovinAdapter::OnInitialized() {
  // Set before the loads below, so that the first ad requests already go out under these settings.
  Sdk().SetPrivacy({.hasConsent = true, .isAgeRestricted = false, .hasOptedOutOfSale = false});
  LoadInterstitial();
  LoadRewardedAd();
  if (BuildSetting::IS_DEV() && Preferences::GetInt(kDebuggerShownKey) == 0) {
    Preferences::SetInt(kDebuggerShownKey, 1);
    Sdk().ShowDebugger();
  }
}

void ApplovinAdapter::OnAdEvent(const MediationEvent& event) {
  Log::Info("[ApplovinAdapter] {} {}", ToString(event.format), ToString(event.kind));
  // Clicks and revenue are handled alike for all formats and return here, so the handlers below do
  // not see them.
  if (event.kind == Kind::Clicked) return EventsOf(event.format).Click(event.unitId);
  if (event.kind == Kind::RevenuePaid) {
    return EventsOf(event.format)
        .RevenuePaid(event.unitId, {event.networkName, event.unitId, event.placement, event.networkPlacement,
                                    event.revenue});
  }
  switch (event.format) {
    case AdFormat::Interstitial: return OnInterstitialEvent(event);
    case AdFormat::Rewarded: return OnRewardedEvent(event);
    case AdFormat::Banner: return OnBannerEvent(event);
  }
}

// Banners

void ApplovinAdapter::LoadBanner(BannerPosiiton position) {
  const std::string& unit = BuildSetting::BANNER_AD_ID();
  if (unit.empty()) return;
  _bannerPosition = position;
  if (!_bannerShow) Sdk().CreateBanner(unit, _bannerPosition == BannerPosiiton::TOP);
}

void ApplovinAdapter::ShowBanner() {
  // Remembers the wish even if nothing has loaded yet; the Loaded event then calls this again and
  // the banner appears.
  _bannerShow = true;
  if (_bannerLoaded) Sdk().ShowBanner(BuildSetting::BANNER_AD_ID(), kBannerBackground);
}

void ApplovinAdapter::HideBanner() {
  // Lowering the flag also lets LoadBanner create a banner again, which is needed because this one
  // is destroyed and not just hidden.
  _bannerShow = false;
  Sdk().HideBanner(BuildSetting::BANNER_AD_ID());
  Sdk().DestroyBanner(BuildSetting::BANNER_AD_ID());
}

void ApplovinAdapter::OnBannerEvent(const MediationEvent& event) {
  if (event.kind == Kind::LoadFailed) _bannerLoaded = false;
  if (event.kind != Kind::Loaded) return;
  _bannerLoaded = true;
  if (!_bannerShow) return;
  AnalyticsSender::AdsBannerEvent().Show(BuildSetting::BANNER_AD_ID());
  ShowBanner();
}

// Interstitials

void ApplovinAdapter::LoadInterstitial() {
  const std::string& unit = BuildSetting::INTERSTITIAL_AD_ID();
  if (!unit.empty()) Sdk().Load(AdFormat::Interstitial, unit);
}

bool ApplovinAdapter::IsInterstitialReady() const {
  return Sdk().IsReady(AdFormat::Interstitial, BuildSetting::INTERSTITIAL_AD_ID());
}

void ApplovinAdapter::ShowInterstitial(InterstitialCallback callback, std::string_view placement,
                                       bool waitUntilLoaded, float timeOut) {
  SendFunnel(ADFN_ISC_7_CALLBACK);
  if (_rewardedVideoCallback || _interstitialCallback) return;
  _interstitialCallback = std::move(callback);
  _interstitialPlacement = placement;
  TryInterstitial(waitUntilLoaded, timeOut);
}

void ApplovinAdapter::TryInterstitial(bool waitUntilLoaded, float timeOut) {
  SendFunnel(ADFN_ISC_8_ID);
  if (BuildSetting::INTERSTITIAL_AD_ID().empty()) return DispatchInterstitial(false);
  // The second try, made from the Loaded event, comes while the time-out is still running. Left
  // alone, it would cancel the request while its ad is on screen.
  _interstitialTimeOut.Stop();
  // Tells the Loaded event that a request is waiting for the ad.
  _interstitialShow = true;
  SendFunnel(ADFN_ISC_9_READY);
  if (IsInterstitialReady()) {
    SendFunnel(ADFN_ISC_10_CALL);
    Sdk().Show(AdFormat::Interstitial, BuildSetting::INTERSTITIAL_AD_ID(), _interstitialPlacement);
  } else if (waitUntilLoaded) {
    // Nothing blocks here. The Loaded event tries again and shows the ad, unless the time-out
    // comes first and cancels the request.
    _interstitialTimeOut = After(timeOut, [this] { CancelInterstitial(); });
    LoadInterstitial();
  } else {
    DispatchInterstitial(false);
  }
}

void ApplovinAdapter::HideInterstitial() {
  _interstitialCallback = nullptr;
  _interstitialShow = false;
}

void ApplovinAdapter::DispatchInterstitial(bool isShowed) {
  // Cleared before the answer, because the callback may ask for the next interstitial at once, and
  // clearing afterwards would wipe the flag of that new request.
  _interstitialShow = false;
  Answer(_interstitialCallback, isShowed);
}

void ApplovinAdapter::OnInterstitialEvent(const MediationEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      _retryAttempt = 0;
      if (!_interstitialShow) break;
      SendFunnel(ADFN_ISC_7_CALLBACK);
      // Does not wait a second time: if the ad is not ready even now, the request is answered with
      // false. While a rewarded request is pending the interstitial is not shown.
      if (!_rewardedVideoCallback) TryInterstitial(false, 0);
      break;
    case Kind::LoadFailed:
      AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, ErrorOf(event));
      // A waiting request fails now and does not sit through the retry. With no request pending,
      // this calls nothing.
      DispatchInterstitial(false);
      // After a successful load, failures in a row wait 2, 4, 8, 16 and 32 s, then 64 s each time.
      _retryAttempt = std::min(_retryAttempt + 1, kMostRetryDoublings);
      After(static_cast<float>(1 << _retryAttempt), [this] { LoadInterstitial(); });
      break;
    case Kind::DisplayFailed:
      AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, ErrorOf(event));
      DispatchInterstitial(false);
      break;
    case Kind::Hidden:
      DispatchInterstitial(true);
      LoadInterstitial();
      User::SetLastAdTime(WallClock::PreciseNow());
      break;
    default: break;
  }
}

// Rewarded videos

void ApplovinAdapter::LoadRewardedAd() {
  if (BuildSetting::REWARDED_AD_ID().empty()) return;
  const auto load = [] { Sdk().Load(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID()); };
  // Each call takes the current delay and leaves 5 s for the next one, while a Loaded event sets
  // it back to 0. So the load after a video that had loaded normally starts at once, and if it
  // fails, the retry waits 5 s.
  if (const float delay = std::exchange(_dealyedLoadTimeRewardedVideo, kRewardedRetrySeconds); delay > 0) {
    After(delay, load);
  } else {
    load();
  }
}

bool ApplovinAdapter::IsRewardedVideoReady() const {
  const std::string& unit = BuildSetting::REWARDED_AD_ID();
  return !unit.empty() && Sdk().IsReady(AdFormat::Rewarded, unit);
}

void ApplovinAdapter::ShowRewardedVideo(RewardedCallback callback, std::string_view placement,
                                        bool waitUntilLoaded, float timeOut) {
  if (BuildSetting::REWARDED_AD_ID().empty()) return Answer(callback, Code::FAIL);
  // Or the wait of the request that is being replaced would time this one out.
  _rewardedWait.Stop();
  // A reward left over from an earlier video must not pay for this one.
  _isRewarded = false;
  _rewardedPlacement = placement;
  _rewardedVideoCallback = std::move(callback);
  if (!waitUntilLoaded && !IsRewardedVideoReady()) return Answer(_rewardedVideoCallback, Code::LOAD_FAIL);
  _rewardedWait = App::Coroutine(ShowRewardedWhenReady(timeOut));
}

Routine ApplovinAdapter::ShowRewardedWhenReady(float timeOut) {
  // Readiness is tested before the time, so an ad that is ready is shown even with a timeOut of 0.
  // With frames of 0.5 s and a timeOut of 1, the rest goes to 0.5, 0 and -0.5, and the third check
  // gives up.
  while (!IsRewardedVideoReady()) {
    timeOut -= Time::Delta();
    if (timeOut < 0) {
      AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, ErrorInfo());
      co_return Answer(_rewardedVideoCallback, Code::TIME_OUT);
    }
    co_await NextFrame();
  }
  AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
  // The callback stays in place after this; DisplayFailed answers it, or DispatchRewarded once the
  // video has closed.
  Sdk().Show(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID(), _rewardedPlacement);
}

void ApplovinAdapter::OnRewardedEvent(const MediationEvent& event) {
  switch (event.kind) {
    case Kind::Loaded: _dealyedLoadTimeRewardedVideo = 0; break;
    case Kind::LoadFailed:
      AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, ErrorOf(event));
      // Unlike an interstitial, a waiting request is not answered here. It goes on polling until
      // its own time-out, and a retry may still serve it.
      LoadRewardedAd();
      break;
    case Kind::DisplayFailed:
      AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, ErrorOf(event));
      Answer(_rewardedVideoCallback, Code::LOAD_FAIL);
      LoadRewardedAd();
      break;
    // Only noted here; DispatchRewarded turns it into the answer.
    case Kind::RewardReceived: _isRewarded = true; break;
    case Kind::Hidden:
      After(kSecondsToDispatch, [this] { DispatchRewarded(); });
      // Interstitials set the same time, so a rewarded video also counts as the last ad.
      User::SetLastAdTime(WallClock::PreciseNow());
      LoadRewardedAd();
      break;
    default: break;
  }
}

void ApplovinAdapter::DispatchRewarded() {
  const bool isRewarded = std::exchange(_isRewarded, false);
  // Reported before the answer, since the callback may start another video and overwrite the
  // placement.
  if (isRewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
  Answer(_rewardedVideoCallback, isRewarded ? Code::REWARED : Code::SUCCESS);
}

}  // namespace Velquin::Ads::Adapter
