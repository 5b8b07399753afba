/*
 * Offers a decoration through a HUD button and a popup, each with its own countdown to a fixed
 * deadline. The button opens the popup, whose watch button starts a video. A pay-out reaches
 * Grant, which saves the decoration for this stage, puts it on and hides the HUD button. The popup
 * closes once the offer is settled, paid out or not.
 */
#include "game/ui/seasonal_offer.h"

#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/director/stage.h"
#include "game/ui/rewarded_offer.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = DateTime::kSecondsPerDay;

// From the clock each time: a float of several days is too coarse to count frames off. It ends at midnight on
// the player's calendar.
int64_t SecondsLeft() {
  const DateTime now = WallClock::Now();
  // Zero or less once the deadline has passed, which is what ends CountDown.
  return DateTime::From(2023, 2, 1, 0, 0, 0, now.offset).seconds - now.seconds;
}

}  // namespace

void SeasonalOffer::Declare(Fields& f) {
  f("button", _christmasSkinADButton);
  f("buttonTime", _christmasSkinADTimeText);
  f("popup", _christmasSkinADUI);
  f("popupTime", _christmasSkinADUITimeText);
  f("watch", _watchButton);
  f("close", _closeButton);
}

void SeasonalOffer::Validate() const {
  Require(_christmasSkinADButton && _christmasSkinADTimeText, "needs a button with its time");
  Require(_christmasSkinADUI && _christmasSkinADUITimeText && _watchButton && _closeButton,
          "needs a popup with its time, a watch and a close");
}

void SeasonalOffer::OnCreate() {
  _christmasSkinADButton->onClick.Subscribe(this, [this] { ChristmasDecorationUIOpen(); });
  _watchButton->onClick.Subscribe(this, [this] { ChristmasDecorationAD(); });
  _closeButton->onClick.Subscribe(this, [this] { ChristmasDecorationUIClose(); });
}

TextBuilder SeasonalOffer::CountdownText(int64_t seconds) {
  TextBuilder text;
  // Below an hour it is minutes and seconds: 3599 gives 59:59.
  if (seconds < kHour) return text.Append(seconds / kMinute).Append(":").Append(seconds % kMinute);
  // 90,000 is a day and 3600 seconds over, so 1d 1h.
  if (seconds >= kDay)
    return text.Append(seconds / kDay).Append("d ").Append(seconds % kDay / kHour).Append("h");
  return text.Append(seconds / kHour).Append("h").Append(seconds % kHour / kMinute).Append("m");
}

void SeasonalOffer::SetChrismasSkinButton() {
  // The stage must wear its first decoration and have at least one more.
  const bool isOffered = Game().StageDecoration() == 0 && Game().CurStageData().stageDecorations.size() > 1;
  _christmasSkinADButton->Owner().SetActive(isOffered);
  // Started in either case: with the button hidden, the routine ends at once.
  StartRoutine(CountDown(_christmasSkinADButton->Owner(), *_christmasSkinADTimeText));
}

void SeasonalOffer::ChristmasDecorationUIOpen() {
  _christmasSkinADUI->SetActive(true);
  StartRoutine(CountDown(*_christmasSkinADUI, *_christmasSkinADUITimeText));
}

void SeasonalOffer::ChristmasDecorationUIClose() { _christmasSkinADUI->SetActive(false); }

void SeasonalOffer::ChristmasDecorationAD() {
  const Ref<SeasonalOffer> self = this;
  OfferForVideo(
      AdsHelper::EPlacement::christmas_ui, [self] { self->Grant(); },
      [self] { self->ChristmasDecorationUIClose(); });
}

Routine SeasonalOffer::CountDown(Object& shown, Text& text) {
  while (shown.IsActive() && SecondsLeft() > 0) {
    text.SetText(CountdownText(SecondsLeft()));
    co_await NextFrame();
  }
  // Hides it at the deadline. If something else hid it first, this changes nothing.
  shown.SetActive(false);
}

void SeasonalOffer::Grant() {
  Preferences::SetInt(SaveKeys::OfStage(Game().StageIndex(), ToString(Decoration::Christmas)), 1);
  Game().DecorationChange(static_cast<int>(Decoration::Christmas));
  // This also ends the button's countdown, which looks at it each frame.
  _christmasSkinADButton->Owner().SetActive(false);
}
