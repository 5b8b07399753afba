// How the director travels from one cafe to another.

#include "engine/navigation/nav_agent.h"
#include "game/characters/player.h"
#include "game/characters/spawners.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/sound_manager.h"
#include "game/director/stage_progress_ui.h"
#include "game/director/transition_manager.h"
#include "game/pads/money_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/object_pool_manager.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kBeat = 0.5f;

void ClearAll(const auto& registry) {
  for (const auto& entry : registry) entry->Clear();
}

void SetWalking(Player& player, bool canWalk) {
  player.ThisAgent().SetEnabled(canWalk);
  if (player.footFX) player.footFX->SetActive(canWalk);
}

void HideSigns() {
  GameUi().HideWorldMap();
  GameUi().InActiveGuide();
  Singletons::guideManager->InActiveArrow();
  Singletons::orderBalloonManager->InActiveCustomerOrder();
  Singletons::orderBalloonManager->InActiveCarOrder();
  Singletons::orderBalloonManager->InActiveNoSeatBalloon();
  // Switching a room or a pad off is no exit, so their panels would stay up.
  GameUi().PlayerUpgradeUIClose();
  GameUi().HRUpgradeUIClose();
  GameUi().CloseFloorOffers();
}

}  // namespace

// Refused until the change before it has ended, not only until the new cafe is set up: a curtain that is
// opening does not shut again, so a change asked for then would set the next cafe up in view.
void GameManager::StageChange(int index) {
  const bool exists = index >= 0 && index < StageCount();
  if (!exists || index == _stageIndex || IsRoutineRunning("StageChangeCoroutine")) return;
  SaveInstanceData();
  _stageChangeWait = true;
  StartRoutine("StageChangeCoroutine", StageChangeCoroutine(index));
}

Routine GameManager::StageChangeCoroutine(int index) {
  isLoading = true;
  Singletons::soundManager->StopBGM();
  Singletons::followCamera->Halt();
  SetWalking(*_player, false);
  Singletons::transitionManager->TransitionClose();
  co_await Seconds(kBeat);

  CloseStage();
  OpenStage(index);
  _stageChangeWait = false;
  co_await Seconds(kBeat);

  Singletons::transitionManager->TransitionOpen();
  co_await Seconds(kBeat);
  ResumePlay();
}

void GameManager::CloseStage() {
  // The cafe has gone on selling, and coins have landed, while the curtain closed.
  WriteRecord(true);
  _isWorldRestored = false;
  _offline.LeaveStage();
  StopRoutine("SaveCoroutine");
  Singletons::followCamera->Halt();
  Singletons::driveCarSpawner->SpawnStop();
  Singletons::customerSpawner->SpawnStop();
  HideSigns();

  ClearAll(_registries.moneyAreas);
  ClearAll(_registries.coffeeMachines);
  ClearAll(_registries.tables);
  ClearAll(_registries.packageTables);
  ClearAll(_registries.counters);
  ClearAll(_registries.driveCarCounters);
  for (Worker* worker : CurStageData().Workers()) {
    worker->Clear();
    worker->Owner().SetActive(false);
    worker->ThisAgent().SetEnabled(false);
  }
  _player->Clear();
  selectedTable = nullptr;
  Pools().PushAll();
}

void GameManager::OpenStage(int index) {
  SetStageIndex(index);
  Singletons::orderBalloonManager->ChangeSpriteAsset(index);
  ItemCountInit();
  SetStageObjects();
  PlayerSetting();
  LevelObjectSetting();
  // The restore has found the barista's place on the floor; it walks again only once the curtain is open.
  _player->ThisAgent().SetEnabled(false);
  ShowRestoredStage();
  GameUi().RefreshWorldMap();

  StartRoutine("SaveCoroutine", SaveCoroutine());
  StartSpawners();
  if (_workerCount > 0) return;
  GameUi().BoostADButton(BoostKind::WorkerCapacity).SetActive(false);
  GameUi().BoostADButton(BoostKind::WorkerMoveSpeed).SetActive(false);
}

void GameManager::ResumePlay() {
  GameUi().progressUI->ShowProgress();
  Singletons::followCamera->following = true;
  SetWalking(*_player, true);
  for (Worker* worker : HiredWorkers())
    worker->ActiveSpeedParticle(WorkerMoveSpeedBoostLevel() != Boosts::kOff);
  GuideActiveEvent.Raise();
  _offline.Check();
  isLoading = false;
}
