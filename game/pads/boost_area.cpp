/*
 * Runs the pads that appear for a limited time and open a boost panel for a barista who stands on
 * them. Enabling a pad shows its prop and starts its floating and its countdown, and disabling it
 * stops both. Standing still on it pauses the countdown, and leaving closes the panel. Leaving
 * does not resume the countdown: that takes a call to PlayTween.
 */
#include "game/pads/boost_area.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/characters/joystick.h"
#include "game/director/game_manager.h"
#include "game/pads/money_area.h"
#include "game/stations/at_level.h"
#include "game/stations/show_only.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kLowestFloat = 1.0f;
constexpr float kHighestFloat = 1.4f;
constexpr float kBobTime = 1;
constexpr int kSkateLooks = 2;

// With three objects, index 5 shows the last, at 2.
void ShowNearest(std::span<const Ref<Object>> objects, int index) {
  ShowOnly(objects, std::min(index, static_cast<int>(objects.size()) - 1));
}

}  // namespace

void MoveSpeedItem::Declare(Fields& f) { f("skates", _skates); }

void MoveSpeedItem::SelectItem(int index) { ShowNearest(_skates, index); }

void BoostArea::Declare(Fields& f) {
  Area::Declare(f);
  f("ADObjectTransform", ADObjectTransform);
  f("boostAreaType", boostAreaType);
  f("boostLevel", boostLevel);
  f("remainTime", remainTime);
  f("particleObject", _particleObject);
  f("boostLevelObject", _boostLevelObject);
}

void BoostArea::Validate() const {
  Area::Validate();
  Require(ADObjectTransform && boostLevel >= 0, "needs ADObjectTransform and a boostLevel from 0");
  Require(!Owner().IsActive(), "must start inactive: the director brings it out");
  // Comparing the two answers rules out both mistakes: a money boost on another class, and a
  // MoneyBoostArea set to another type.
  Require(
      (boostAreaType == BoostAreaType::MoneyBoost) == (dynamic_cast<const MoneyBoostArea*>(this) != nullptr),
      "a money boost, and nothing else, is a MoneyBoostArea");
}

void BoostArea::OnEnable() {
  // The decoration may have changed while the pad was off and not subscribed.
  BoostObjectSetting();
  if (_particleObject) _particleObject->SetActive(true);
  // Rises from 1.0 to 1.4 in a second and back, without end, so OnDisable has to kill it.
  Tween::MoveLocal(*ADObjectTransform, Tween::Y, kHighestFloat, kBobTime)
      .From(Vec4(kLowestFloat))
      .Eased(Ease::Linear)
      .Loops(Tween::kForever, Tween::Loop::Yoyo);
  // Each appearance gets the full remainTime. Switching the owner off at the end leads to
  // OnDisable.
  _disappearTween =
      Tween::Sequence(*this).AppendInterval(remainTime).OnComplete([this] { Owner().SetActive(false); });
  Game().StageDecorationChange.Subscribe(this, [this] { BoostObjectSetting(); });
}

void BoostArea::OnDisable() {
  // The game manager may already be gone when the world is torn down.
  if (Singletons::gameManager) Game().StageDecorationChange.Unsubscribe(this);
  if (ADObjectTransform) Tween::KillAll(*ADObjectTransform);
  _disappearTween.Kill();
  // An offer that goes with its cafe does not come back with it.
  Owner().SetActive(false);
}

void BoostArea::PlayTween() { _disappearTween.Play(); }

void BoostArea::BoostObjectSetting() {
  // Hides the props of all decorations first, so a change leaves none behind. With two decorations
  // listed, decoration 2 shows no prop.
  for (const auto& props : _boostLevelObject) HideAll(props);
  const int decoration = Game().StageDecoration();
  if (decoration < std::ssize(_boostLevelObject)) ShowNearest(_boostLevelObject[decoration], boostLevel);
}

Routine BoostArea::TriggerEnter() {
  // Walking across the pad opens nothing: the stick must be at rest. A missing joystick counts as
  // at rest.
  co_await WaitUntil([] { return !Singletons::Joystick || Singletons::Joystick->Direction() == Vec2(0); });
  // Asked after the wait, since things may have changed while it lasted.
  if (!IsPlayUninterrupted()) co_return;
  PauseTween();
  // Set before a panel opens, so that the panel can find its pad.
  GameUi().selectedBoostArea = this;
  if (boostAreaType == BoostAreaType::MoneyBoost) GameUi().MoneyBoostUIOpen();
  if (boostAreaType == BoostAreaType::PlayerMoveSpeed) GameUi().PlayerMoveSpeedBoostUIOpen();
  if (boostAreaType == BoostAreaType::PlayerCapacity) GameUi().PlayerCapacityBoostUIOpen();
}

void BoostArea::OnPlayerExit() {
  if (boostAreaType == BoostAreaType::MoneyBoost) GameUi().MoneyBoostUIClose();
  if (boostAreaType == BoostAreaType::PlayerMoveSpeed) GameUi().PlayerMoveSpeedBoostUIClose();
  if (boostAreaType == BoostAreaType::PlayerCapacity) GameUi().PlayerCapacityBoostUIClose();
}

void MoneyBoostArea::Declare(Fields& f) {
  BoostArea::Declare(f);
  f("moneyArea", moneyArea);
}

void MoneyBoostArea::Validate() const {
  BoostArea::Validate();
  // The pad switches itself off, and a money area inside it would vanish along with the reward.
  Require(moneyArea && !moneyArea->Owner().IsWithin(Owner()),
          "needs a moneyArea that stays when the pad goes");
}

void MoveSpeedBoostArea::Declare(Fields& f) {
  BoostArea::Declare(f);
  f("moveSpeedItem", _moveSpeedItem);
}

void MoveSpeedBoostArea::OnCreate() {
  BoostArea::OnCreate();
  if (_moveSpeedItem.empty()) Log::Warning("Check MoveSpeedItem Awake");
}

void MoveSpeedBoostArea::OnEnable() {
  BoostArea::OnEnable();
  // Drawn anew at each appearance and kept, so that the boost can take the same look.
  _itemKind = Random::Range(0, kSkateLooks);
  const int decoration = Game().StageDecoration();
  const bool hasProps = decoration < std::ssize(_moveSpeedItem);
  // A decoration past the end of the list gives no prop. That only logs a warning, and the pad
  // still works.
  MoveSpeedItem* prop = hasProps ? AtLevel(_moveSpeedItem[decoration], boostLevel).Get() : nullptr;
  prop ? prop->SelectItem(_itemKind) : Log::Warning("Check MoveSpeedItem OnEnable");
}
