/*
 * Runs a rewarded video, with the screen guard's active state as the mark that one is under way.
 */
#include "game/ui/rewarded_offer.h"

#include "game/characters/joystick.h"
#include "game/director/game_manager.h"
#include "game/ui/ui_manager.h"

void OfferForVideo(AdsHelper::EPlacement placement, const Action& grant, const Action& finish) {
  if (Game().NoRewardADS()) {
    grant();
    if (finish) finish();
    return;
  }
  // The guard stops fingers, but a pad can finish its charge behind it.
  const Ref<Object> guard = GameUi().adScreenGuard;
  if (guard->IsActive()) return;

  // Up before the video is asked for, as the callback may run inside that call and has to take it
  // down.
  guard->SetActive(true);
  // The actions are captured by value, since the callback can outlast the caller's own.
  AdsHelper::ShowRewardedVideoAds(placement, [guard, grant, finish](bool hasPaidOut) {
    if (!guard) return;
    if (hasPaidOut) grant();
    guard->SetActive(false);
    if (Singletons::Joystick) Singletons::Joystick->Clear();
    if (finish) finish();
  });
}
