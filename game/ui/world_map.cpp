/*
 * Runs the map screen and the HUD button that opens it. Clicks start the open and close routines,
 * which swap the map in or out behind the transition curtain, and a stage's own button opens the
 * popup for its index. Access and rewards are read from the director at each call, so nothing
 * about them is stored here. Refresh, the balloons and the new-stage pins all reach stages through
 * StageAt. Opening rewrites the balloons itself, while pins, locks and tints are set by Refresh.
 */
#include "game/ui/world_map.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/characters/joystick.h"
#include "game/director/game_manager.h"
#include "game/director/transition_manager.h"
#include "game/ui/number_text.h"
#include "game/ui/stage_popup.h"

namespace {
constexpr float kCurtainTime = 0.5f;
constexpr Color kClosedTint{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void RewardBalloon::Declare(Fields& f) {
  f("object", object);
  f("text", text);
}

void RewardBalloon::Show(std::string_view prefix, int coins) const {
  object->SetActive(coins > 0);
  // The text is written even while the balloon is hidden, so no earlier amount stays in it. Zero
  // or less gives a plain "0" without the prefix.
  text->SetText(coins > 0 ? TextBuilder().Append(prefix).Amount(coins).View() : "0");
}

void MapStage::Declare(Fields& f) {
  f("button", button);
  f("image", image);
  f("color", color);
  f("pin", pin);
  f("curStagePin", curStagePin);
  f("newPin", newPin);
  f("lock", lock);
  f("progressLock", progressLock);
  f("rewardBalloon", rewardBalloon);
}

void MapStage::Validate() const {
  Require(button && image && pin && curStagePin && newPin && lock && progressLock && rewardBalloon.object &&
              rewardBalloon.text,
          "needs its button, image, pins, locks and balloon");
}

void WorldMap::Declare(Fields& f) {
  f("button", _button);
  f("buttonNewPin", _buttonNewPin);
  f("buttonRewardBalloon", _buttonRewardBalloon);
  f("map", _map);
  f("scrollRect", _scrollRect);
  f("closeButton", _closeButton);
  f("stages", _stages);
  f("popup", _popup);
}

void WorldMap::Validate() const {
  Require(_button && _buttonNewPin && _buttonRewardBalloon.object && _buttonRewardBalloon.text,
          "needs its button, with a new-stage pin and a balloon");
  Require(_map && _scrollRect && _closeButton && _popup, "needs map, scrollRect, closeButton and popup");
}

void WorldMap::OnCreate() {
  _button->onClick.Subscribe(this, [this] { WorldMapOpen(); });
  _closeButton->onClick.Subscribe(this, [this] { WorldMapClose(); });
  for (int i = 0; i < std::ssize(_stages); ++i) {
    // The index is captured by value, so each button keeps its own stage number after the loop has
    // moved on.
    _stages[i]->button->onClick.Subscribe(this, [this, i] { _popup->StagePopupOpen(i); });
  }
}

MapStage* WorldMap::StageAt(int stageIndex) const {
  // Both counts limit the index: with five stages on the map and three in the director, index 3
  // already gives null. Loops here rely on that null to stop.
  const bool exists = stageIndex >= 0 && stageIndex < std::ssize(_stages) && stageIndex < Game().StageCount();
  return exists ? _stages[stageIndex].Get() : nullptr;
}

void WorldMap::WorldMapOpen() {
  // A click while the routine is still running is dropped, so the curtain is not started a second
  // time.
  if (!IsRoutineRunning("OpenWorldMap")) StartRoutine("OpenWorldMap", OpenWorldMap());
}

void WorldMap::WorldMapClose() {
  if (!IsRoutineRunning("CloseWorldMap")) StartRoutine("CloseWorldMap", CloseWorldMap());
}

Routine WorldMap::OpenWorldMap() {
  Singletons::transitionManager->TransitionClose(kCurtainTime);
  // The map may only change once the curtain has had its time to shut. The second wait holds it
  // shut equally long, so it starts to open one second after the routine began.
  co_await Seconds(kCurtainTime);
  // Must come before WorldMapRewardInit below, which reads the director's reward list.
  Game().StageOfflineRewardInit();
  if (Singletons::Joystick) Singletons::Joystick->Clear();
  // Opening the map clears the pin on the HUD button only; the stages keep their own new pins.
  _buttonNewPin->SetActive(false);
  _map->SetActive(true);
  // Halfway on both axes, so the map starts centred wherever it was last scrolled to.
  _scrollRect->SetNormalizedPosition(Vec2(0.5f));
  _popup->StagePopupClose();
  WorldMapRewardInit();
  co_await Seconds(kCurtainTime);
  Singletons::transitionManager->TransitionOpen(kCurtainTime);
}

Routine WorldMap::CloseWorldMap() {
  Singletons::transitionManager->TransitionClose(kCurtainTime);
  co_await Seconds(kCurtainTime);
  Hide();
  co_await Seconds(kCurtainTime);
  Singletons::transitionManager->TransitionOpen(kCurtainTime);
}

void WorldMap::Hide() const {
  _popup->StagePopupClose();
  _map->SetActive(false);
}

void WorldMap::Refresh() const {
  for (int i = 0; const MapStage* stage = StageAt(i); ++i) {
    const bool isCurrent = i == Game().StageIndex();
    // The stage being played counts as open without asking the director.
    const StageAccess access = isCurrent ? StageAccess::Open : Game().StageAccessOf(i);
    stage->image->color = access == StageAccess::Open ? Color{} : kClosedTint;
    stage->lock->SetActive(access != StageAccess::Open);
    stage->progressLock->SetActive(access != StageAccess::Open);
    // The current stage shows curStagePin instead of this pin, and a Locked one shows neither. A
    // stage that is neither Open nor Locked shows this pin together with its locks.
    stage->pin->SetActive(!isCurrent && access != StageAccess::Locked);
    stage->curStagePin->SetActive(isCurrent);
  }
}

void WorldMap::WorldMapRewardInit() const {
  const std::vector<int>& rewards = Game().StageOfflineReward();
  // Summed in 64 bits, since several large int amounts could overflow an int; Saturated fits the
  // total back into what Show takes.
  int64_t total = 0;
  for (int i = 0; i < std::ssize(rewards) && StageAt(i); ++i) {
    // A negative product counts as nothing. Stages worth 30, 0 and 20 coins show two balloons, and
    // the button's balloon says 50.
    const int coins = std::max(0, MoneyProduct(rewards[i], GameManager::PriceDouble()));
    StageAt(i)->rewardBalloon.Show("$ ", coins);
    total += coins;
  }
  _buttonRewardBalloon.Show("+", Saturated(total));
}

void WorldMap::ShowNewStagePin(int stageIndex) const {
  if (const MapStage* stage = StageAt(stageIndex)) stage->newPin->SetActive(true);
}

void WorldMap::SetButtonShown(bool isShown) const { _button->Owner().SetActive(isShown); }
