/*
 * Shows one stage of the world map in one of three views: open, announced or locked.
 * StagePopupOpen picks the stage that the popup's buttons work on, settles its access and, if it
 * is open, fills in its progress and earnings. From there the player can enter the stage, or watch
 * a video to unlock it or to collect its offline reward. The videos run through OfferForVideo, so
 * their effects may come long after the press.
 */
#include "game/ui/stage_popup.h"

#include "engine/assets/fields.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/ui/number_text.h"
#include "game/ui/rewarded_offer.h"
#include "game/ui/string_manager.h"
#include "game/ui/world_map.h"

namespace {

// It makes room for the collect button.
constexpr float kEnterButtonShift = -80;
constexpr int kVideoRate = 2;

bool IsOpen(int stageIndex) { return Game().StageAccessOf(stageIndex) == StageAccess::Open; }

// Opens the stage if the one before it is finished and the director has not noticed yet.
void SettleUnlock(int stageIndex) {
  if (IsOpen(stageIndex)) return;
  // This looks at the stage before, so index 0 must already be open.
  const bool isEarned = ToPercent(Game().InstanceData()[stageIndex - 1].stageProgress) >= kOpenPercent;
  Preferences::SetInt(SaveKeys::OfStage(stageIndex), isEarned ? 1 : 0);
}

int IncomePerMinute(int stageIndex) {
  const Stage& stage = *Game().StageDatas()[stageIndex];
  // The video's rate is already in this figure: if the other factors come to 30, it is 60 a
  // minute.
  return MoneyProduct(Game().InstanceData()[stageIndex].activeTableCount, stage.OfflineReward(),
                      stage.MoneyUnit(), GameManager::PriceDouble(), kVideoRate);
}

int Earned(int stageIndex) {
  const std::vector<int>& rewards = Game().StageOfflineReward();
  // A stage beyond the end of the list counts as having earned nothing.
  return stageIndex < std::ssize(rewards) ? MoneyProduct(rewards[stageIndex], GameManager::PriceDouble()) : 0;
}

}  // namespace

void StagePopup::View::Declare(Fields& f) {
  f("object", object);
  f("logoImage", logoImage);
  f("nameText", nameText);
}

void StagePopup::Declare(Fields& f) {
  f("map", _map);
  f("open", _open);
  f("announced", _announced);
  f("locked", _locked);
  f("closeButtons", _closeButtons);
  f("enterButton", _enterButton);
  f("unlockButton", _unlockButton);
  f("offlineButton", _offlineButton);
  f("currentStage", _currentStage);
  f("progressGauge", _progressGauge);
  f("progressGaugeText", _progressGaugeText);
  f("workerCountText", _workerCountText);
  f("rewardSpeedText", _rewardSpeedText);
  f("offlineText", _offlineText);
}

void StagePopup::Validate() const {
  for (const View* view : {&_open, &_announced, &_locked}) {
    Require(view->object && view->logoImage, "each of its three views needs object and logoImage");
  }
  Require(_map && _enterButton && _unlockButton && _offlineButton, "needs its map and its three buttons");
  Require(_currentStage && _progressGauge && _progressGaugeText && _workerCountText && _rewardSpeedText &&
              _offlineText,
          "needs every figure of an open stage");
}

void StagePopup::OnCreate() {
  _enterButton->onClick.Subscribe(this, [this] { StagePopupEnter(); });
  _unlockButton->onClick.Subscribe(this, [this] { StagePopupEnterAD(); });
  _offlineButton->onClick.Subscribe(this, [this] { GetStagePopupOfflineRewardAD(); });
  for (Button* button : _closeButtons) button->onClick.Subscribe(this, [this] { StagePopupClose(); });
}

// Showing

void StagePopup::StagePopupOpen(int stageIndex) {
  const MapStage* stage = _map->StageAt(stageIndex);
  // An index that the map does not have changes nothing, not even the selection.
  if (!stage) return;
  _selectStageIndex = stageIndex;
  stage->newPin->SetActive(false);
  SettleUnlock(stageIndex);
  _map->Refresh();
  StagePopupClose();
  // Asked after SettleUnlock, which may just have opened the stage.
  if (!IsOpen(stageIndex))
    return Show(Game().StageAccessOf(stageIndex) == StageAccess::Locked ? _locked : _announced);

  Game().StageOfflineRewardInit();
  _map->WorldMapRewardInit();
  _currentStage->SetActive(stageIndex == Game().StageIndex());
  WriteProgress();
  WriteEarnings();
  Show(_open);
}

void StagePopup::StagePopupClose() const {
  for (const View* view : {&_open, &_announced, &_locked}) view->object->SetActive(false);
}

void StagePopup::Show(const View& view) const {
  view.object->SetActive(true);
  view.logoImage->sprite = _map->StageAt(_selectStageIndex)->image->sprite;
  // A view may do without a name, as Validate does not ask for one. Stage 3 uses the key
  // Cafe_Name3.
  if (view.nameText)
    StringManager::Localize(*view.nameText, TextBuilder().Append("Cafe_Name").Append(_selectStageIndex));
}

void StagePopup::WriteProgress() const {
  InstanceSaveData& record = Game().InstanceData()[_selectStageIndex];
  const size_t steps = Game().StageDatas()[_selectStageIndex]->stageProgresses.size();
  // A record may have its steps but no share.
  if (record.stageProgress == 0 && record.progressIndex > 0 && steps > 0) {
    // The record is a reference, so this changes the game's own data and not a copy. With 3 of 12
    // steps done the share becomes 0.25.
    record.stageProgress = static_cast<float>(record.progressIndex) / static_cast<float>(steps);
  }
  _progressGauge->fillAmount = record.stageProgress;
  _progressGauge->color = _map->StageAt(_selectStageIndex)->color;
  TMP_IntegerText::SetText(*_progressGaugeText, ToPercent(record.stageProgress), "", " / 100");
  TMP_IntegerText::SetText(*_workerCountText, record.workerCount);
}

void StagePopup::WriteEarnings() const {
  const int income = IncomePerMinute(_selectStageIndex);
  const int earned = Earned(_selectStageIndex);
  // At 60 a minute, a limit of 120 minutes would give 7200, which Amount shows as 7.2K or 7,2K.
  const int cap = MoneyProduct(income, GameManager::OfflineMaxMinutes());
  _rewardSpeedText->SetText(TextBuilder().Append("+").Amount(income).Append("/m"));
  _offlineText->SetText(TextBuilder().Amount(earned).Append(" / ").Amount(cap));
  _offlineButton->Owner().SetActive(earned > 0);
  Object& enter = _enterButton->Owner();
  // The button is also put back to 0, since the stage shown before may have had a reward to
  // collect.
  enter.SetLocalPosition({earned > 0 ? kEnterButtonShift : 0, enter.LocalPosition().y, 0});
}

// Entering

void StagePopup::StagePopupEnter() {
  StagePopupClose();
  // The player is already in this stage, so closing the map is enough.
  if (_selectStageIndex == Game().StageIndex()) {
    _map->WorldMapClose();
  } else if (IsOpen(_selectStageIndex)) {
    StageEnter(_selectStageIndex);
  }
}

void StagePopup::StageEnter(int stageIndex) { Game().StageChange(stageIndex); }

void StagePopup::StageEnterAD(int stageIndex) {
  if (!_map->StageAt(stageIndex)) return;
  // The popup may be gone when the video ends, so it is held as a Ref and tested.
  OfferForVideo(AdsHelper::EPlacement::next_level, [popup = Ref(this), stageIndex] {
    if (popup) popup->StageEnterADReward(stageIndex);
  });
}

void StagePopup::StageEnterADReward(int stageIndex) {
  if (!_map->StageAt(stageIndex)) return;
  StagePopupClose();
  // The same key that SettleUnlock writes for an earned stage. It is set before the map is
  // refreshed, so that the map can take it into account.
  Preferences::SetInt(SaveKeys::OfStage(stageIndex), 1);
  _map->Refresh();
  StageEnter(stageIndex);
}

// Collecting

void StagePopup::GetStagePopupOfflineRewardAD() {
  // The stage is noted at the press, as the selection may be another by the end of the video.
  // Opening the popup again brings its figures up to date.
  OfferForVideo(AdsHelper::EPlacement::offline_reward, [popup = Ref(this), stageIndex = _selectStageIndex] {
    if (!popup) return;
    Game().GetStageOfflineReward(stageIndex);
    popup->StagePopupOpen(stageIndex);
  });
}

void StagePopup::GetStageOfflineRewardAD(int stageIndex) {
  // No popup is involved here, so the index is checked against the game's own count.
  if (stageIndex < 0 || stageIndex >= Game().StageCount()) return;
  OfferForVideo(AdsHelper::EPlacement::offline_reward,
                [stageIndex] { Game().GetStageOfflineReward(stageIndex); });
}
