/*
 * Keeps the game scene's shared state and passes its changes on: setters store a value, then
 * update animations, props or preferences, or raise an event for listeners. Most questions about
 * the cafe go through CurStageData, so the stage index must be valid first. Saved progress and
 * decorations sit in one record per stage, while boosts and offers are left to their own classes.
 */
#include "game/director/game_manager.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/director/offers.h"

namespace {

constexpr std::string_view kFirstDateKey = "gm_fd";

// The progress steps of the first cafe after which VIPs come, and offers are made.
constexpr int kStepsBeforeVips = 3;
constexpr int kStepsBeforeOffers = 4;

// The pace of the legs, which hardly move while something carries them.
float WalkingPace(int speedLevel) { return 1 + static_cast<float>(speedLevel) * 0.025f; }
// At speed level 4 this gives 0.34, where WalkingPace gives 1.1.
float GlidingPace(int speedLevel) { return 0.3f + static_cast<float>(speedLevel) * 0.01f; }

}  // namespace

GameManager& Game() {
  Singletons::FillIfEmpty(Singletons::gameManager);
  return *Singletons::gameManager;
}

void GameManager::Declare(Fields& f) {
  f("stageDatas", _stageDatas);
  f("player", _player);
  f("instanceSave", instanceSave);
  f("noRewardADS", _noRewardADS);
  f("boostADData", boostADData);
  f("boostTime", _boostTime);
  f("uiBoostTime", _uiBoostTime);
  f("vipPriceRate", _vipPriceRate);
  f("vipFoodSellTimeRate", _vipFoodSellTimeRate);
  f("vipFoodEatTimeRate", _vipFoodEatTimeRate);
  f("adObjectCheckTimer", adObjectCheckTimer);
  f("adBoostUICheckTimer", adBoostUICheckTimer);
  f("adBoostUIRemainTimer", adBoostUIRemainTimer);
  f("adUpgradeAreaCheckTimer", adUpgradeAreaCheckTimer);
  f("adUpgradeAreaRemainTimer", adUpgradeAreaRemainTimer);
  f("coffeePackagePositionY", coffeePackagePositionY);
  f("coffeePackagePositionZ", coffeePackagePositionZ);
}

// A stage without a stageObject passes; one whose object is already active does not.
void GameManager::Validate() const {
  Require(_player && boostADData && !_stageDatas.empty(), "needs player, boostADData and stageDatas");
  for (const Stage* stage : _stageDatas) {
    Require(stage && !(stage->stageObject && stage->stageObject->IsActive()),
            "every stage must start inactive: the director shows the current one");
  }
}

// Money and items

int GameManager::MoneyCount() const {
  const int unit = CurStageData().MoneyUnit();
  // With a unit of 25, 101 coins count as 5, so a remainder too small for a whole unit still
  // shows.
  return _money / unit + (_money % unit != 0 ? 1 : 0);
}

void GameManager::StoreMoney() const { Preferences::SetInt(SaveKeys::kMoney, _money); }

Player& GameManager::GetPlayer() const { return *_player; }

void GameManager::ItemCountInit() {
  // Has to come before the count, so that the loop sees the stack as it is afterwards.
  _player->GetItems().DropReturned();
  _itemCount.Clear();
  for (const Item* item : _player->GetItems().Items()) {
    if (item->itemType != ItemType::Money) ++_itemCount[item->itemType];
  }
  ItemChange.Raise();
}

// Levels

std::span<const Ref<Worker>> GameManager::HiredWorkers() const {
  const std::span workers(CurStageData().Workers());
  // Capped at the workers that the stage has, since a longer span would run past the end.
  return workers.first(std::min(workers.size(), static_cast<size_t>(_workerCount)));
}

void GameManager::SetPlayerMoveSpeedLevel(int level) {
  // Stored first, because the animation call below reads the level from the field.
  _playerMoveSpeedLevel = level;
  SetPlayerMoveSpeedAnimation();
  _player->PlaySpeedUp(level > 0);
}

void GameManager::SetWorkerMoveSpeedLevel(int level) {
  _workerMoveSpeedLevel = level;
  SetWorkerMoveSpeedAnimation();
}

void GameManager::SetPlayerMoveSpeedAnimation() {
  // A boost that is off has level -1, so it adds 0 steps, and level 0 adds 1. At speed level 2
  // with a level 1 boost and no prop shown, the pace is WalkingPace(4) = 1.1. With the prop shown,
  // the boost's level plays no part.
  const int boostSteps = _boosts.Level(BoostKind::PlayerMoveSpeed) + 1;
  const float pace = _boosts.IsSpeedPropShown() ? GlidingPace(_playerMoveSpeedLevel)
                                                : WalkingPace(_playerMoveSpeedLevel + boostSteps);
  _player->ThisAnimator().SetFloat("MoveSpeed", pace);
}

void GameManager::SetWorkerMoveSpeedAnimation() {
  const bool isBoosted = WorkerMoveSpeedBoostLevel() != Boosts::kOff;
  const float pace = isBoosted ? GlidingPace(_workerMoveSpeedLevel) : WalkingPace(_workerMoveSpeedLevel);
  // Sets every worker of the stage, not just the hired ones, so the pace does not depend on who is
  // hired at the time.
  for (const Worker* worker : CurStageData().Workers()) worker->ThisAnimator().SetFloat("MoveSpeed", pace);
}

// Stages

void GameManager::SetStageIndex(int index) {
  _stageIndex = index;
  Preferences::SetInt(SaveKeys::kStageIndex, index);
}

void GameManager::SetStageDecoration(int index) {
  _stageDecoration = index;
  StageDecorationChange.Raise();
}

// The stage and its record change for whichever stage is named, and an index outside the list
// throws. The shared decoration, its event and the barista's props follow only for the current
// stage. The new decoration is set before DressPlayer, whose props depend on it.
void GameManager::DecorationChange(int index, int stage) {
  _stageDatas.at(stage)->DecorationChange(index);
  _instanceData.at(stage).StoreDecoration(index);
  if (stage != _stageIndex) return;
  SetStageDecoration(index);
  DressPlayer();
}

void GameManager::DecorationChangeAll(int index) {
  for (int stage = 0; stage < StageCount(); ++stage) DecorationChange(index, stage);
}

void GameManager::DressPlayer() {
  _boosts.SetPurchaseObject(_stageIndex);
  _boosts.SetBoostObject(_stageIndex);
}

bool GameManager::CheckInterstitialTime() const {
  // Only the first cafe has a threshold, read from its saved record and not from the live
  // progress. Later stages pass without looking at the record.
  return _stageIndex > 0 || _instanceData.front().progressIndex >= kStepsBeforeVips;
}

bool GameManager::CheckRVTime() const {
  return _stageIndex > 0 || _instanceData.front().progressIndex >= kStepsBeforeOffers;
}

void GameManager::CameraMove(Object& target) {
  StartRoutine("CameraMove", Singletons::followCamera->CameraMove(&target));
}

// Dates

DateTime GameManager::FirstDate() {
  std::string stored = Preferences::GetText(kFirstDateKey);
  // The date is stored with slashes, which are turned into dashes before parsing. Text that does
  // not parse counts as no date, and the current time is stored in its place.
  std::ranges::replace(stored, '/', '-');
  if (const auto date = DateTime::Parse(stored)) return *date;

  // The stored form has a 12-hour clock, and no mark for the afternoon.
  const DateTime now = WallClock::Now();
  const auto [year, month, day, hour, minute, second] = now.ToCalendar();
  // Maps the hours 0 to 23 onto 1 to 12: 0 and 12 both become 12, and 13 becomes 1.
  Preferences::SetText(kFirstDateKey, fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day,
                                                  (hour + 11) % 12 + 1, minute, second));
  return now;
}

int GameManager::DayNumber() {
  const DateTime first = FirstDate();
  // Counts full 24-hour spans since the first date, not midnights: 23 hours later is still day 1,
  // and 25 hours later is day 2.
  return static_cast<int>((WallClock::Now().seconds - first.seconds) / DateTime::kSecondsPerDay) + 1;
}

// Offers

void GameManager::RestartADObjectCheck() {
  // The running wait is stopped first, so that the new routine counts from its beginning.
  StopRoutine("ADObjectCheck");
  StartRoutine("ADObjectCheck", Offers::ADObjectCheck(*this));
}

void GameManager::PlayMoneyCheat() {
  constexpr int kStacks = 10000;
  AddMoney(MoneyProduct(CurStageData().MoneyUnit(), PriceDouble(), kStacks));
  // AddMoney changes the balance without raising anything, so listeners have to be told here.
  ItemChange.Raise();
}

void GameManager::InterstitialCheat() {
  // The old routine is stopped before the force, and the new one starts only after it.
  StopRoutine("InterstitialCoroutine");
  Offers::ForceInterstitial();
  StartRoutine("InterstitialCoroutine", Offers::InterstitialCoroutine(*this));
}
