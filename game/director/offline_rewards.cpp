/*
 * Pays for the time a stage was left alone, counted from its record's stamp. Check works out the
 * current stage's reward for the popup, while a repeating routine fills `_stageRewards` for the
 * map. Either claim pays first and then forgets the absence, which zeroes the amounts and stores a
 * new stamp.
 */
#include "game/director/offline_rewards.h"

#include <algorithm>
#include <cstdint>

#include "game/director/game_manager.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kRecountInterval = 30;
constexpr int kAwayBonus = 2;
// A claim on the map always comes after a video.
constexpr int kVideoBonus = 2;

}  // namespace

int OfflineRewards::CountMinutes(int stageIndex) {
  const std::optional<DateTime>& stamp = _game.InstanceData()[stageIndex].lastConnectTime;
  if (!stamp) return 0;
  // Whole minutes, toward zero; a clock set back gives none or fewer than none.
  const int64_t minutes = (WallClock::Now().seconds - stamp->seconds) / 60;
  // Clamped while still in 64 bits, so a very long absence can't overflow the int.
  _minutes = static_cast<int>(std::clamp<int64_t>(minutes, INT32_MIN, kMaxMinutes));
  return _minutes < kMinMinutes ? 0 : _minutes;
}

int OfflineRewards::Earnings(int stageIndex, int minutes, int tables) const {
  const Stage& stage = *_game.StageDatas()[stageIndex];
  // 10 minutes, 4 tables, a reward of 3 and a unit of 1 give 10 * 4 * 3 * 1 * 2 = 240.
  return MoneyProduct(minutes, tables, stage.OfflineReward(), stage.MoneyUnit(), kAwayBonus);
}

void OfflineRewards::Check() {
  _isAbsent = false;
  const int minutes = CountMinutes(_game.StageIndex());
  if (minutes == 0) return;
  _reward = MoneyProduct(Earnings(_game.StageIndex(), minutes, _game.ActiveTableCount()),
                         GameManager::PriceDouble());
  if (_reward > 0) GameUi().OfflineRewardUIOpen(_reward);
}

void OfflineRewards::LeaveStage() {
  if (_reward > 0) GameUi().OfflineRewardUIClose();
  _minutes = _reward = 0;
  BeginAbsence();
}

void OfflineRewards::Claim(int rate) {
  // Paid before Forget, which sets `_reward` to 0.
  _game.AddMoney(MoneyProduct(_reward, rate));
  Forget(_game.StageIndex());
  _game.SaveInstanceData();
  AnnounceClaim();
}

void OfflineRewards::ClaimOnMap(int stageIndex) {
  if (stageIndex < 0 || stageIndex >= std::ssize(_stageRewards)) return;
  _game.AddMoney(MoneyProduct(_stageRewards[stageIndex], GameManager::PriceDouble(), kVideoBonus));
  _game.StoreMoney();
  // Has to come before Forget, after which `_reward` no longer tells whether the popup was due.
  if (stageIndex == _game.StageIndex() && _reward > 0) GameUi().OfflineRewardUIClose();
  Forget(stageIndex);
  AnnounceClaim();
}

// The popup and the map show the same absence, so a claim of either ends both.
void OfflineRewards::Forget(int stageIndex) {
  if (stageIndex == _game.StageIndex()) _minutes = _reward = 0;
  if (stageIndex < std::ssize(_stageRewards)) _stageRewards[stageIndex] = 0;
  // The new stamp keeps the next recount from paying for the same absence again.
  _game.InstanceData()[stageIndex].StoreStamp();
}

void OfflineRewards::AnnounceClaim() {
  _game.ItemChange.Raise();
  GameUi().WorldMapRewardInit();
}

void OfflineRewards::RecountStages() {
  _stageRewards.clear();
  for (const InstanceSaveData& record : _game.InstanceData()) {
    const int stage = record.stageIndex;
    const bool isOpen = _game.StageAccessOf(stage) == StageAccess::Open;
    // A closed stage still gets an entry, 0, to keep the list in line with the records. The price
    // doubling is left out here, as ClaimOnMap applies it.
    _stageRewards.push_back(isOpen ? Earnings(stage, CountMinutes(stage), record.activeTableCount) : 0);
  }
}

Routine OfflineRewards::CheckOfflineReward() {
  for (;;) {
    RecountStages();
    GameUi().WorldMapRewardInit();
    co_await Seconds(kRecountInterval);
  }
}
