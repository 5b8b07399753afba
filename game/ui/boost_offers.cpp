/*
 * Offers boosts in return for a video, through a floor popup tied to one pad and a HUD button
 * without a pad. For the popup, Open writes the texts and remembers the pad, Watch plays the
 * video, Grant pays out by that pad's level, and End closes the popup and switches off the pads of
 * its kind. The configured kind selects the pads, the wording and the boost, and timed boosts also
 * start a timer.
 */
#include "game/ui/boost_offers.h"

#include "app/statics/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localize/font_manager.h"
#include "foundation/util/my_math.h"
#include "game/pads/money_area.h"
#include "game/stations/at_level.h"
#include "game/stations/cafe.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/show_only.h"
#include "game/ui/boost_timer.h"
#include "game/ui/rewarded_offer.h"
#include "game/ui/ui_manager.h"

namespace {

using Velquin::Localize::FontManager;
using Velquin::Statics::ExtensionMethod::Locale;

// In money units.
int MoneyOnOffer(const BoostArea& pad) {
  // A value of 50 at level 1 with three active tables gives the factors 50, 2 and 3. With no
  // active table the last factor is 1, so the offer does not drop to nothing.
  return MoneyProduct(CurStage().AdMoneyValue(), pad.boostLevel + 1, std::max(Game().ActiveTableCount(), 1));
}

}  // namespace

void FloorOffer::Declare(Fields& f) {
  f("kind", _kind);
  f("placement", _placement);
  f("videoButton", _videoButton);
  f("closeButton", _closeButton);
  f("text", _text);
  f("timeText", _timeText);
  f("picture", _picture);
  f("timer", _timer);
  f("backgrounds", _backgrounds);
}

void FloorOffer::Validate() const {
  Require(_videoButton && _closeButton && _text, "needs both buttons and its text");
  // A money offer pays out at once, so it can do without the parts that show a timed boost.
  Require(_kind == BoostAreaType::MoneyBoost || (_timeText && _picture && _timer),
          "needs timeText, picture and timer");
}

void FloorOffer::OnCreate() {
  _videoButton->onClick.Subscribe(this, [this] { Watch(); });
  _closeButton->onClick.Subscribe(this, [this] { Close(); });
}

const Registry<BoostArea>& FloorOffer::Pads() const {
  if (_kind == BoostAreaType::MoneyBoost) return CurStage().moneyADBoostArea;
  return _kind == BoostAreaType::PlayerMoveSpeed ? CurStage().playerSpeedADBoostArea
                                                 : CurStage().playerCapacityADBoostArea;
}

void FloorOffer::OnEnable() {
  FontManager::Instance().languageChanged.Subscribe(this, [this] {
    // The popup can be enabled before any pad has been opened, and then there is nothing to write.
    if (_pad) Write(*_pad);
  });
}

void FloorOffer::OnDisable() {
  // Once the font manager is gone there is nothing left to unsubscribe from.
  if (FontManager::Exists()) FontManager::Get().languageChanged.Unsubscribe(this);
}

void FloorOffer::Open(BoostArea& pad) {
  Write(pad);
  _pad = &pad;
  ShowOnly(_backgrounds, Game().StageDecoration());
  // Comes last, so the popup appears with its texts and background already set.
  Owner().SetActive(true);
}

void FloorOffer::Write(const BoostArea& pad) const {
  if (_kind != BoostAreaType::MoneyBoost) return WriteBoost(pad);
  // The money unit is applied for display only; Grant adds the plain count from MoneyOnOffer.
  _text->SetText(TextBuilder().TruncatedAmount(MoneyProduct(MoneyOnOffer(pad), CurStage().MoneyUnit())));
}

void FloorOffer::WriteBoost(const BoostArea& pad) const {
  const bool isSpeed = _kind == BoostAreaType::PlayerMoveSpeed;
  const BoostADData& tables = *Game().boostADData;
  const float multiplier =
      AtLevel(isSpeed ? tables.PlayerMoveSpeedBoost() : tables.PlayerCapacityBoost(), pad.boostLevel);
  // Rounds to the nearest ten percent: a multiplier of 1.34 gives 3.4, then 3, and shows 30.
  const int percent = MyMath::Math::RoundToInt((multiplier - 1) * 10) * 10;
  _text->SetText(
      TextBuilder().Append(Locale(isSpeed ? "Boost_Speed" : "Boost_Capacity")).Append(percent).Append("%"));
  _timeText->SetText(
      TextBuilder().Truncated(Game().BoostTime() / 60, 2).Append("<size=16>").Append(Locale("Boost_Timer")));
  _picture->Show(pad.boostLevel, pad.ItemKind());
}

void FloorOffer::Close() {
  for (BoostArea* pad : Pads()) pad->PlayTween();
  Owner().SetActive(false);
  Game().RestartADObjectCheck();
}

void FloorOffer::Watch() {
  // Not the selected pad: the barista may be on another by the time the video ends.
  const Ref<BoostArea> pad = _pad;
  OfferForVideo(
      _placement, [this, pad] { Grant(*pad); }, [this] { End(); });
}

void FloorOffer::Grant(const BoostArea& pad) const {
  // The pad's own type decides here, because the cast also gives access to the moneyArea that
  // receives the payout.
  if (const auto* money = dynamic_cast<const MoneyBoostArea*>(&pad)) {
    Pools().PopFromPool(ParticleType::BuildEffect, pad.ADObjectTransform->Position());
    money->moneyArea->AddMoneyCount(MoneyOnOffer(pad));
    return;
  }
  _kind == BoostAreaType::PlayerMoveSpeed ? Game().PlayerMoveSpeedBoostOn({pad.boostLevel, pad.ItemKind()})
                                          : Game().PlayerCapacityBoostOn(pad.boostLevel);
  _timer->Start(Game().BoostTime(), pad.boostLevel, pad.ItemKind());
}

void FloorOffer::End() {
  GameUi().selectedBoostArea = nullptr;
  Close();
  // Follows Close, which calls PlayTween on these same pads. The close button runs Close alone, so
  // declining leaves the pads active.
  for (const BoostArea* pad : Pads()) pad->Owner().SetActive(false);
}

void HudOffer::Declare(Fields& f) {
  f("kind", _kind);
  f("placement", _placement);
  f("timer", _timer);
}

void HudOffer::Validate() const {
  Require(_timer && Owner().Find<Button>(), "needs a timer, and a Button on its object");
}

void HudOffer::OnCreate() {
  Owner().Find<Button>()->onClick.Subscribe(this, [this] { Open(0); });
}

void HudOffer::Open(int level) {
  if (level >= BoostADData::kLevels) return;
  OfferForVideo(_placement, [this] {
    Game().BoostOn(_kind, 0);
    // HUD boosts have their own duration, separate from the BoostTime that Grant uses for floor
    // pads.
    _timer->Start(Game().UIBoostTime());
    Owner().SetActive(false);
  });
}
