/*
 * Runs a panel whose buttons call the AdManager directly, past the gate of
 * ShowInterstitialByCondition, and write each call and its result to a text log. Create keeps the
 * panel across scene loads, and OnStart joins the declared buttons to their handlers by name.
 * Interstitials and rewarded videos are requested only if Announce agrees, and their results
 * arrive later through a callback.
 */
#include "services/ads/ad_test_ui.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_manager.h"

namespace Velquin::Ads {

void AdTestUI::Create() {
  Scene& scene = Scene::Get();
  if (!scene.Find<AdTestUI>()) scene.KeepAcrossLoads(scene.Instantiate(*scene.LoadPrefab("AdTestUI")));
}

void AdTestUI::Declare(Fields& f) {
  f("log", _log);
  f("buttons", _buttons);
}

void AdTestUI::OnStart() {
  const auto bind = [this](const char* name, void (AdTestUI::*handler)()) {
    // Looking up a missing name adds an empty reference, so a panel without that button just
    // leaves the handler unbound.
    if (Button* button = _buttons[name])
      button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
  };
  bind("OnShowBanner", &AdTestUI::OnShowBanner);
  bind("OnHideBanner", &AdTestUI::OnHideBanner);
  bind("OnShowInterstitial", &AdTestUI::OnShowInterstitial);
  bind("OnShowRewardVideo", &AdTestUI::OnShowRewardVideo);
  bind("OnClearLog", &AdTestUI::OnClearLog);
  bind("OnClose", &AdTestUI::OnClose);
}

bool AdTestUI::Announce(std::string_view call, bool isReady, std::string_view whenNotReady) {
  AppendLog(call);
  // The enabled flag is tested apart from isReady, because IsInterstitialReady can be true while
  // ads are disabled.
  if (AdManager::AreAdsEnabled() && isReady) return true;
  AppendLog(AdManager::AreAdsEnabled() ? whenNotReady : "AdManager is disabled");
  return false;
}

void AdTestUI::OnShowBanner() {
  // The result is not needed: with ads disabled the log says so, and ShowBanner then does nothing.
  Announce("AdManager.ShowBanner", true, {});
  AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
  AppendLog("AdManager.HideBanner");
  AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
  if (!Announce("AdManager.ShowInterstitial", AdManager::IsInterstitialReady(), "Interstitial is not ready"))
    return;
  // Holds a Ref instead of a bare this, since the panel may be closed and destroyed before the ad
  // ends.
  const auto report = [self = Ref(this)](bool wasShown) {
    if (self)
      self->AppendLog(fmt::format("AdManager.ShowInterstitial.onComplete : {}", wasShown ? "True" : "False"));
  };
  AdManager::ShowInterstitial(report, "", true);
}

void AdTestUI::OnShowRewardVideo() {
  if (!Announce("AdManager.ShowRewardedVideo", AdManager::IsRewardedAdReady(), "RewardedVideo is not ready"))
    return;
  const auto report = [self = Ref(this)](Code code) {
    if (self) self->AppendLog(fmt::format("AdManager.ShowRewardedVideo.onComplete : {}", ToString(code)));
  };
  AdManager::ShowRewardedVideo(report, "", true, AdManager::kSecondsToWait);
}

void AdTestUI::OnClearLog() { _log->SetText(""); }

void AdTestUI::OnClose() {
  Owner().SetActive(false);
  Owner().Destroy();
}

void AdTestUI::AppendLog(std::string_view line) {
  _log->SetText(fmt::format("{}\n{}", _log->GetText(), line));
}

}  // namespace Velquin::Ads
