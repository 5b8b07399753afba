// How the director loads the save and sets a cafe up from it. Later steps rely on earlier ones throughout.

#include "app/core/build_setting.h"
#include "app/core/loader.h"
#include "app/core/user.h"
#include "app/statics/remote_config.h"
#include "engine/core/device.h"
#include "engine/navigation/nav_agent.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "foundation/util/collection_extensions.h"
#include "game/characters/player.h"
#include "game/characters/spawners.h"
#include "game/characters/worker.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/director/offers.h"
#include "game/director/save_text.h"
#include "game/director/stage_progress_ui.h"
#include "game/director/stage_record.h"
#include "game/director/tutorial.h"
#include "game/stations/order_balloon_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/haptics.h"

namespace {

constexpr size_t kTweenCapacity = 3100;
constexpr float kStartYaw = 180;

// Raises the stored stage to 2 once. A profile already at 2 or beyond returns early, so later
// starts do not write it again.
void MarkProfileAsPlaying() {
  using Velquin::Core::User;
  if (User::Stage() > 1) return;
  User::SetStage(2);
  User::Save();
}

// The memory test comes last and so wins: an iOS device with 2048 megabytes or less ends at 30,
// not 60. Where neither test holds, the rate stays as it was.
void ChooseFrameRate() {
  constexpr int kSmallMemoryMegabytes = 2048;
  Device& device = Device::Get();
  if (device.platform == PlatformKind::Ios) device.targetFrameRate = 60;
  if (device.memoryMegabytes <= kSmallMemoryMegabytes) device.targetFrameRate = 30;
}

// Each of the early test versions starts once from nothing.
void WipeTestVersionSave() {
  constexpr std::string_view kTestVersions[] = {"0.0.1", "0.1.0", "0.2.0", "0.3.0",
                                                "0.4.0", "0.5.0", "0.6.0"};
  const std::string& version = BuildSetting::Version();
  // The version is part of the key, so each listed version has a mark of its own: "ClearData0.2.0"
  // says nothing about 0.3.0.
  const std::string doneKey = "ClearData" + version;
  if (std::ranges::count(kTestVersions, version) == 0 || Preferences::GetBool(doneKey)) return;
  // The mark must be written after the deletion, which would otherwise take it along and wipe the
  // save again on the next start.
  Preferences::DeleteAll();
  Preferences::SetBool(doneKey, true);
}

}  // namespace

void GameManager::OnCreate() {
  MarkProfileAsPlaying();
  ChooseFrameRate();
  HapticService::Get().Init();
  Tweens::Get().Reserve(kTweenCapacity);

  Singletons::gameManager = Instance();
  Singletons::FillIfEmpty(Singletons::guideManager);
  Singletons::FillIfEmpty(Singletons::followCamera);
  Singletons::FillIfEmpty(Singletons::uiManager);
  Singletons::FillIfEmpty(Singletons::orderBalloonManager);
  Singletons::guideManager->Init();

  // One record for each stage, in the same order. LoadInstanceData uses stageIndex to find the
  // stage that a record is checked against, so it is set here first.
  _instanceData.resize(_stageDatas.size());
  for (int i = 0; i < StageCount(); ++i) _instanceData[i].stageIndex = i;
  // Ahead of the load, so that nothing from a wiped save reaches the records.
  WipeTestVersionSave();
  if (instanceSave) LoadInstanceData();
  // Needs the final _stageIndex and the loaded records, since it copies the current one into the
  // working fields.
  SetStageObjects();
  PlayerSetting();
}

// Rebuilds the floor before any routine or spawner starts, so that they find the cafe as it was
// left.
void GameManager::OnStart() {
  LevelObjectSetting();
  GameUi().RefreshWorldMap();
  ShowRestoredStage();

  StartRoutine("CheckProgress", _progression.CheckProgress());
  StartRoutine("SaveCoroutine", SaveCoroutine());
  StartRoutine("CheckOfflineReward", _offline.CheckOfflineReward());
  _progression.ActiveStageListButton();
  RestartADObjectCheck();
  StartRoutine("BoostADUICheck", Offers::BoostADUICheck(*this));
  StartRoutine("UpgradeAreaADCheck", Offers::UpgradeAreaADCheck(*this));

  // SkipWhatIsBuilt ends steps without showing the ones that follow, so this single raise comes
  // after it, for the step that is left.
  GuideActiveEvent.Raise();
  StartSpawners();
  _offline.Check();
  _progression.ShowNextStageNotice();
  PriceOffsetSet();
  StartRoutine("LoadingCheck", LoadingCheck());
}

void GameManager::LoadInstanceData() {
  SetMoney(Preferences::GetInt(SaveKeys::kMoney));
  for (InstanceSaveData& record : _instanceData) {
    record.Load();
    // Each record is checked right after its load, so the unlocks and the choice of stage below
    // work with values in range.
    Sanitize(record, *_stageDatas[record.stageIndex], Singletons::guideManager->StepCount(record.stageIndex));
  }
  _progression.SettleUnlocks();
  // Only once the unlocks are known, since the player can only be in a cafe that is open.
  _stageIndex = _progression.OpenStageOrFurthest(Preferences::GetInt(SaveKeys::kStageIndex));
  Singletons::orderBalloonManager->ChangeSpriteAsset(_stageIndex);
}

void GameManager::SetStageObjects() {
  // Stays off until LevelObjectSetting has put the floor back.
  _player->ThisAgent().SetEnabled(false);
  const InstanceSaveData& record = CurInstanceData();
  _progression.share = record.stageProgress;
  _progression.index = record.progressIndex;
  _stageDecoration = record.stageDecoration;
  _lastConnectTime = record.lastConnectTime;
  _workerCount = record.workerCount;
  _workerMaxCountLevel = record.workerMaxCountLevel;
  _workerMoveSpeedLevel = record.workerMoveSpeedLevel;

  Stage& stage = CurStageData();
  // Every worker of the stage is stopped here. LevelObjectSetting turns the agents back on for the
  // hired ones alone.
  for (const Worker* worker : stage.Workers()) {
    worker->ThisAgent().speed = stage.WorkerMoveSpeed();
    worker->ThisAgent().SetEnabled(false);
  }
  // Hides all the stages, the current one included, so that just one is active afterwards. The
  // registries are replaced before that stage is switched on, so what wakes with it meets its own
  // stations.
  for (const Stage* other : _stageDatas) other->stageObject->SetActive(false);
  _registries = Registries(stage);
  stage.stageObject->SetActive(true);
  DecorationChange(_stageDecoration);
  _player->ChangeModel(_stageIndex);
}

// A position or angle that cannot be decoded falls back to the stage's first position or to a yaw
// of 180 degrees.
void GameManager::PlayerSetting() {
  const InstanceSaveData& record = CurInstanceData();
  const Vec3 start = CurStageData().firstPosition;
  const Vec3 angles = SaveText::DecodeVector(record.playerLastAngle, {}).value_or(Vec3(0, kStartYaw, 0));
  _player->Owner().SetPosition(SaveText::DecodeVector(record.playerLastPosition, start).value_or(start));
  _player->Owner().SetRotation(Euler(angles));

  _playerMaxCountLevel = record.playerMaxCountLevel;
  _playerMoveSpeedLevel = record.playerMoveSpeedLevel;
  _playerPriceUpLevel = record.playerPriceUpLevel;
  SetPlayerMoveSpeedAnimation();
}

// The guide index and the station grades must be back before SkipWhatIsBuilt, which starts at that
// index and judges steps by what stands. HireCashier, for one, looks for a counter of grade 1.
void GameManager::LevelObjectSetting() {
  const InstanceSaveData& record = CurInstanceData();
  Singletons::guideManager->SetGuideIndex(record.guideProgressIndex);
  _progression.Replay();
  RestoreStations(record, _registries);
  Tutorial::SkipWhatIsBuilt();

  for (const ItemType type : record.playerItems) _player->CreateItem(type);
  for (const Worker* worker : HiredWorkers()) {
    worker->ThisAgent().SetEnabled(true);
    worker->Owner().SetActive(true);
  }

  // Not before the floor is as it was, or the barista would be pushed out of a section that opens.
  _player->ThisAgent().SetEnabled(true);
  // Whether the saved position is on the walkable mesh shows only once the agent is on. The camera
  // snaps afterwards, so it goes to the corrected place.
  if (!_player->ThisAgent().IsOnMesh()) _player->Owner().SetPosition(CurStageData().firstPosition);
  Singletons::followCamera->SnapToPlayer();
  // Set last, when stations, carried items, workers and player are all in place.
  _isWorldRestored = true;
}

void GameManager::ShowRestoredStage() {
  DressPlayer();
  GameUi().progressUI->SetStage(_stageIndex);
  StageProgressCheck({}, false);
  ItemCountInit();
}

void GameManager::StartSpawners() {
  Singletons::driveCarSpawner->SpawnStart();
  Singletons::customerSpawner->SpawnStart();
}

void GameManager::PriceOffsetSet() {
  coffeePriceOffset =
      Velquin::Util::CollectionExtensions::IntValue(Velquin::Statics::GetRemoteConfigValue("PRICE_OFFS"), 0);
}

// Clears isLoading and shows the progress only when the loader is done. OnStart starts this last,
// so the cafe is set up by then.
Routine GameManager::LoadingCheck() {
  co_await WaitUntil([] { return Velquin::Core::Loader::IsDone(); });
  isLoading = false;
  GameUi().progressUI->ShowProgress();
}
