/*
 * Shows the offline reward and takes one of two claims, plain or by video. Both end in Claim,
 * which hands the game a rate and closes the popup.
 */
#include "game/ui/offline_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/ui/number_text.h"
#include "game/ui/rewarded_offer.h"

void OfflinePopup::Declare(Fields& f) {
  f("offlineRewardText", _offlineRewardText);
  f("offlineRewardGetButton", _offlineRewardGetButton);
  f("videoButton", _videoButton);
}

void OfflinePopup::Validate() const {
  Require(_offlineRewardText && _offlineRewardGetButton && _videoButton, "needs its text and both buttons");
}

void OfflinePopup::OnCreate() {
  _offlineRewardGetButton->onClick.Subscribe(this, [this] { GetOfflineReward(); });
  _videoButton->onClick.Subscribe(this, [this] { GetOfflineRewardAD(); });
}

void OfflinePopup::Open(int reward) {
  // The figure is only shown, not kept: a claim passes on a rate alone.
  _offlineRewardText->SetText(TextBuilder().Amount(reward));
  Owner().SetActive(true);
  StartRoutine(WaitOfflineGetButton());
}

void OfflinePopup::Close() { Owner().SetActive(false); }

Routine OfflinePopup::WaitOfflineGetButton() {
  // For its first second the popup offers only the video.
  _offlineRewardGetButton->Owner().SetActive(false);
  co_await Seconds(1);
  _offlineRewardGetButton->Owner().SetActive(true);
}

void OfflinePopup::GetOfflineRewardAD() {
  // A video that does not pay out leaves the popup open, so the plain claim remains.
  OfferForVideo(AdsHelper::EPlacement::offline_reward, [this] { GetOfflineRewardADReward(); });
}

void OfflinePopup::Claim(int rate) {
  Game().GetOfflineReward(rate);
  Close();
}
