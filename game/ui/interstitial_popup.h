#pragma once

#include "engine/scene/object.h"

class CheatKeys;
class WorldMap;

// Shows an interstitial at a quiet moment; the first also starts their pacing and the banner.
// The game has neither kind of ad, so nothing starts this.
class InterstitialPopup : public Component {
 public:
  void Start(bool isFirst) { StartRoutine("OpenInterstitial", OpenInterstitial(isFirst)); }

  // An optional overlay that stands in for the ad.
  void OpenInterstitialADForDev() const { ShowOverlay(true); }
  void CloseInterstitialADForDev() const { ShowOverlay(false); }

  void Declare(Fields& f) override;
  void Validate() const override { Require(_worldMap && _cheatKeys, "needs worldMap and cheatKeys"); }

 private:
  Routine OpenInterstitial(bool isFirst);
  void ShowInterstitial(bool isFirst);
  Routine InterstitialCallbackCoroutine(bool isFirst);
  void CloseInterstitialPopup(bool isFirst);
  static Routine WaitShowBanner();
  void ShowOverlay(bool isShown) const;

  Ref<WorldMap> _worldMap;
  Ref<CheatKeys> _cheatKeys;
  Ref<Object> _interstitialAdForDev;
};
