/*
 * Runs an interstitial as a chain of routines: wait for a quiet moment, show the ad, then see to
 * what follows. Only a first one goes on to start the offers' pacing and, a frame later, the
 * banner.
 */
#include "game/ui/interstitial_popup.h"

#include "app/core/build_setting.h"
#include "engine/core/device.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/director/offers.h"
#include "game/stations/cafe.h"
#include "game/ui/cheat_keys.h"
#include "game/ui/world_map.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_helper.h"

void InterstitialPopup::Declare(Fields& f) {
  f("worldMap", _worldMap);
  f("cheatKeys", _cheatKeys);
  f("interstitialAdForDev", _interstitialAdForDev);
}

Routine InterstitialPopup::OpenInterstitial(bool isFirst) {
  co_await WaitWhile([this] { return _worldMap->IsOpen() || Barista().isAreaEnter; });
  // Without a network the chain ends here, so a first call then starts neither the pacing nor the
  // banner.
  if (!Device::Get().hasNetwork) co_return;
  Singletons::Joystick->Clear();
  ShowInterstitial(isFirst);
}

void InterstitialPopup::ShowInterstitial(bool isFirst) {
  AdsHelper::ShowInterstitial(AdsHelper::EPlacement::coffee_exhaust, {});
  // Nothing here waits for the ad to end: this begins as soon as the call above returns.
  StartRoutine(InterstitialCallbackCoroutine(isFirst));
}

Routine InterstitialPopup::InterstitialCallbackCoroutine(bool isFirst) {
  CloseInterstitialPopup(isFirst);
  co_await Seconds(0.25f);
  if (BuildSetting::IS_DEV()) _cheatKeys->WriteInterstitialCount();
}

void InterstitialPopup::CloseInterstitialPopup(bool isFirst) {
  if (!isFirst) return;
  StartRoutine(Offers::InterstitialCoroutine(Game()));
  StartRoutine(WaitShowBanner());
}

Routine InterstitialPopup::WaitShowBanner() {
  co_await NextFrame();
  Velquin::Ads::AdManager::ShowBanner();
}

void InterstitialPopup::ShowOverlay(bool isShown) const {
  if (_interstitialAdForDev) _interstitialAdForDev->SetActive(isShown);
}
