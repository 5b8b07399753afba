/*
 * Passes static ad calls on to the adapter owned by one scene component, and runs the gate that
 * limits interstitials. Init has to come first: until it has stored the component, rewarded and
 * interstitial requests are answered with failure, and the other calls to the adapter do nothing
 * or report that nothing is ready. A gated request runs from ShowInterstitialByCondition through
 * CheckInterstitial and ShowPastGate to ShowInterstitial, sending a funnel step as it reaches each
 * stage. The component, the enabled flag and the state of the limit are kept in Shared.
 */
#include "services/ads/ad_manager.h"

#include "app/core/user.h"
#include "app/statics/remote_config.h"
#include "engine/scene/scene.h"
#include "services/ads/applovin_adapter.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/analytics_string.h"

namespace Velquin::Ads {
namespace {

using enum EInterstitialAdsFunnel;
using Core::User;
using Core::AnalyticsV2::AnalyticsSender;
using Statics::RemoteConfig;
using Util::CollectionExtensions::IntValue;

constexpr int kLeastSecondsBetweenAds = 5;

// The fallback is 0, which for IS_ON keeps the gate closed.
int GateValue(std::string_view key) { return IntValue(Statics::GetRemoteConfigValue(key), 0); }

bool Refuse(std::string_view reason) {
  Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> {}", reason);
  return false;
}

// A window admits the interstitial that opens it, and so many more.
bool FitsInWindow(AdManager::Shared& gate) {
  // With "60;2" the first call opens a window of 60 s and passes, the next two see counts 0 and 1
  // and pass, and a fourth sees 2 and is refused. The first call more than 60 s after the opening
  // starts a new window. With fewer than two parts both numbers are 0, so a window is over as soon
  // as time has passed, and the limit hardly holds anything back.
  const std::string limit = Statics::GetRemoteConfigValue(RemoteConfig::IS_N_SECSHOW);
  const std::vector<std::string> parts = Util::CollectionExtensions::ToStringList(limit, ';');
  const int seconds = parts.size() < 2 ? 0 : IntValue(parts[0], 0);
  const int more = parts.size() < 2 ? 0 : IntValue(parts[1], 0);
  const DateTime now = WallClock::PreciseNow();
  if (!gate.windowOpenedAt || now.SecondsSince(*gate.windowOpenedAt) > seconds) {
    gate.windowOpenedAt = now;
    gate.adCounter = 0;
    return true;
  }
  return gate.adCounter++ < more ||
         Refuse(fmt::format("{} 초당 {} 번 노출 보다 많이 불렸습니다.", seconds, more));
}

void ShowPastGate(const Action& callback, const std::string& placement) {
  AnalyticsSender::AdsInterstitialEvent().Start(placement);
  SendFunnel(ADFN_ISC_6_TRY);
  // Captures copies, because the answer may come long after this function has returned. The
  // caller's callback runs on both outcomes, so the game goes on even if no ad appeared.
  const auto onResult = [callback, placement](bool wasShown) {
    if (wasShown) {
      SendFunnel(ADFN_ISC_E);
      AnalyticsSender::AdsInterstitialEvent().Show(placement);
    } else {
      AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, {});
    }
    if (callback) callback();
  };
  AdManager::ShowInterstitial(onResult, placement, true);
}

}  // namespace

void SendFunnel(EInterstitialAdsFunnel step) { AnalyticsSender::CustomEvent().Send(ToString(step)); }

void AdManager::Init(std::unique_ptr<Adapter::IAdapter> adapter) {
  if (singleton()) return;
  AdManager& manager = Scene::Get().Create("AdManager").Add<AdManager>();
  // Stored only after Add, because OnCreate takes a singleton that is already set as the sign of a
  // duplicate.
  Shared::Get().singleton = &manager;
  manager._adapter = adapter ? std::move(adapter) : std::make_unique<Adapter::ApplovinAdapter>();
  Adapter::IAdapter& installed = *manager._adapter;
  Log::Info("[AdManager.Init] {}", TypeName(typeid(installed)));
  installed.Init();
  Scene::Get().KeepAcrossLoads(manager.Owner());
}

void AdManager::OnCreate() {
  // A component made besides the one from Init takes its whole owner with it.
  if (singleton()) Owner().Destroy();
}

void AdManager::OnPause(bool isPaused) {
  // The adapter is null between the creation of the component and its assignment in Init.
  if (_adapter) _adapter->OnApplicationPause(isPaused);
}

bool AdManager::IsRewardedAdReady() { return EnabledAdapter() && EnabledAdapter()->IsRewardedVideoReady(); }

void AdManager::ShowRewardedVideo(RewardedCallback callback, std::string_view placement, bool waitUntilLoaded,
                                  float timeOut) {
  if (!EnabledAdapter()) return Answer(callback, Code::FAIL);
  EnabledAdapter()->ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
}

void AdManager::LoadInterstitial() {
  // Loading does not ask whether ads are enabled; only showing does.
  if (auto* adapter = AnyAdapter()) adapter->LoadInterstitial();
}

bool AdManager::IsInterstitialReady() { return AnyAdapter() && AnyAdapter()->IsInterstitialReady(); }

void AdManager::ShowInterstitial(InterstitialCallback callback, std::string_view placement,
                                 bool waitUntilLoaded, float /*timeOut*/) {
  if (!EnabledAdapter()) return Answer(callback, false);
  EnabledAdapter()->ShowInterstitial(std::move(callback), placement, waitUntilLoaded, kSecondsToWait);
}

void AdManager::CancelInterstitial() {
  if (AdManager* manager = singleton()) manager->Cancel_Interstitial();
}

void AdManager::Cancel_Interstitial() {
  if (_adapter) _adapter->CancelInterstitial();
}

void AdManager::HideInterstitial() {
  if (auto* adapter = AnyAdapter()) adapter->HideInterstitial();
}

void AdManager::ShowInterstitialByCondition(const Action& callback, std::string_view placement) {
  SendFunnel(ADFN_ISC_S);
  if (AreAdsEnabled()) {
    SendFunnel(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = ToString(Core::AnalyticsString::FB_Placement::levelend);
    // The placement is copied into a string here, since the view need not live until the ad has
    // ended.
    if (CheckInterstitial(User::Stage())) return ShowPastGate(callback, std::string(placement));
    // A refusal is used to get an ad ready for a later call. The callback below runs without
    // waiting for that load.
    if (!IsInterstitialReady()) LoadInterstitial();
  }
  if (callback) callback();
}

bool AdManager::CheckInterstitial(int stage) {
  // Each step is sent before its test, so the last one sent tells which test refused.
  SendFunnel(ADFN_ISC_2_ON);
  if (GateValue(RemoteConfig::IS_ON) == 0) return Refuse("꺼져있는 상태 입니다.");

  SendFunnel(ADFN_ISC_3_LV);
  // With a start level of 10, stage 9 is refused and stage 10 passes.
  if (stage < GateValue(RemoteConfig::IS_START_LV)) {
    return Refuse(fmt::format("노출 시작 스테이지에 도달하지 못했습니다. stage: {}", User::Stage()));
  }

  SendFunnel(ADFN_ISC_4_INTER);
  const double sinceLastAd = User::SecondsSinceLastAd();
  const int interval = GateValue(RemoteConfig::IS_INTERVAL);
  // An interval of 0 still leaves 5 s between ads, while one of 30 asks for the full 30.
  if (sinceLastAd < std::max(kLeastSecondsBetweenAds, interval)) {
    return Refuse(fmt::format("노출 쿨타임 중 입니다. timeSec: {},  interval: {}", sinceLastAd, interval));
  }

  SendFunnel(ADFN_ISC_5_N_N);
  // This test comes last because it alone changes state: a call refused earlier must not open a
  // window or use up a place in it.
  return FitsInWindow(Shared::Get());
}

void AdManager::LoadBanner(BannerPosiiton position) {
  if (auto* adapter = EnabledAdapter()) adapter->LoadBanner(position);
}

void AdManager::ShowBanner() {
  if (auto* adapter = EnabledAdapter()) adapter->ShowBanner();
}

void AdManager::HideBanner() {
  // Goes through AnyAdapter, unlike showing, so a banner can still be taken down after ads were
  // disabled.
  if (auto* adapter = AnyAdapter()) adapter->HideBanner();
}

}  // namespace Velquin::Ads
