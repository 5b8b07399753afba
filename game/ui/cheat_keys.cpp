/*
 * Wires four development buttons to the game and the ad helper, and shows the last interstitial
 * count in a text. The count is written at the start and again after a press of the interstitial
 * button.
 */
#include "game/ui/cheat_keys.h"

#include "app/core/build_setting.h"
#include "app/statics/interstitial_dynamic_interval.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/ui/number_text.h"
#include "services/ads/ads_helper.h"

void CheatKeys::Declare(Fields& f) {
  f("money", _money);
  f("skipVideos", _skipVideos);
  f("nextStage", _nextStage);
  f("interstitial", _interstitial);
  f("interstitialText", _interstitialText);
}

void CheatKeys::Validate() const {
  Require(_money && _skipVideos && _nextStage && _interstitial && _interstitialText,
          "needs its four buttons and the text");
}

void CheatKeys::OnCreate() {
  // Returns before any subscription, so outside a development build no button gets its action.
  if (!BuildSetting::IS_DEV()) return Owner().SetActive(false);
  _money->onClick.Subscribe(this, [] { Game().PlayMoneyCheat(); });
  _skipVideos->onClick.Subscribe(
      this, [] { AdsHelper::SetSkippedRewardedVideoAds(!AdsHelper::IsSkippedRewardedVideoAds()); });
  // Past the last stage it goes round to the first: of five stages, index 4 leads to 0.
  _nextStage->onClick.Subscribe(this,
                                [] { Game().StageChange((Game().StageIndex() + 1) % Game().StageCount()); });
  _interstitial->onClick.Subscribe(this, [this] {
    Game().InterstitialCheat();
    WriteInterstitialCount();
  });
}

void CheatKeys::WriteInterstitialCount() const {
  const int count = Velquin::Statics::InterstitialDynamicInterval::GetLastCount(GameManager::DayNumber());
  TMP_IntegerText::SetText(*_interstitialText, count, "Interstitial\n(", ")");
}
