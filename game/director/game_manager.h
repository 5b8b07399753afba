#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "game/director/boosts.h"
#include "game/director/instance_save_data.h"
#include "game/director/money_math.h"
#include "game/director/offline_rewards.h"
#include "game/director/registries.h"
#include "game/director/singleton.h"
#include "game/director/singletons.h"
#include "game/director/stage.h"
#include "game/director/stage_progress.h"

class Player;

// The director of the game scene, and the front desk for its state: the money, the current cafe and what
// stands in it, the levels, boosts and rewards. The rules are in the small classes that it owns.
class GameManager : public Singleton<GameManager> {
 public:
  // Of collected money and offline rewards, and of the barista's capacity and speed.
  static constexpr int PriceDouble() { return 2; }
  static constexpr float CapacityDouble() { return 2; }
  static constexpr float MoveSpeedDouble() { return 2; }

  // Money

  // In coins: 0 to kMostMoney, whatever is set or added.
  int Money() const { return _money; }
  void SetMoney(int64_t coins) { _money = std::max(0, Saturated(coins)); }
  void AddMoney(int64_t coins) { SetMoney(int64_t{_money} + Saturated(coins)); }
  // In the current stage's money units, rounded up.
  int MoneyCount() const;
  // Writes the balance alone to the preferences.
  void StoreMoney() const;

  // The barista

  Player& GetPlayer() const;
  bool HasPlayer() const { return static_cast<bool>(_player); }
  // What is carried, by kind. Money never counts.
  ItemCounts& ItemCount() { return _itemCount; }
  const ItemCounts& ItemCount() const { return _itemCount; }
  // Recounts it from the carried stack and raises ItemChange.
  void ItemCountInit();

  // Levels, which each stage has for itself

  int PlayerMaxCountLevel() const { return _playerMaxCountLevel; }
  int PlayerMoveSpeedLevel() const { return _playerMoveSpeedLevel; }
  int PlayerPriceUpLevel() const { return _playerPriceUpLevel; }
  int WorkerCount() const { return _workerCount; }
  std::span<const Ref<Worker>> HiredWorkers() const;
  int WorkerMaxCountLevel() const { return _workerMaxCountLevel; }
  int WorkerMoveSpeedLevel() const { return _workerMoveSpeedLevel; }
  void SetPlayerMaxCountLevel(int level) { _playerMaxCountLevel = level; }
  void SetPlayerMoveSpeedLevel(int level);
  void SetPlayerPriceUpLevel(int level) { _playerPriceUpLevel = level; }
  void SetWorkerCount(int count) { _workerCount = count; }
  void SetWorkerMaxCountLevel(int level) { _workerMaxCountLevel = level; }
  void SetWorkerMoveSpeedLevel(int level);

  void SetPlayerMoveSpeedAnimation();
  void SetWorkerMoveSpeedAnimation();

  // Stages

  int StageIndex() const { return _stageIndex; }
  // Also stores it. To travel, use StageChange.
  void SetStageIndex(int index);
  const Registry<Stage>& StageDatas() const { return _stageDatas; }
  int StageCount() const { return static_cast<int>(_stageDatas.size()); }
  Stage& CurStageData() const { return *_stageDatas[_stageIndex]; }

  // Travels behind the curtain. Ignored for the current stage, one that does not exist, or on the way.
  void StageChange(int index);
  // From the request until the new cafe stands.
  bool StageChangeWait() const { return _stageChangeWait; }

  // When the current stage was last saved, as it was when the stage was entered.
  const std::optional<DateTime>& LastConnectTime() const { return _lastConnectTime; }
  void SetLastConnectTime(std::optional<DateTime> time) { _lastConnectTime = time; }

  int StageDecoration() const { return _stageDecoration; }
  void SetStageDecoration(int index);
  // Shows and stores it.
  void DecorationChange(int index) { DecorationChange(index, _stageIndex); }
  void DecorationChange(int index, int stage);
  void DecorationChangeAll(int index);

  // Progress

  // The share of the current cafe that is built, 0 to 1.
  float StageProgress() const { return _progression.share; }
  // How many of its steps are complete.
  int ProgressIndex() const { return _progression.index; }
  void SetProgressIndex(int index) { _progression.index = index; }
  void StageProgressCheck(Vec3 position, bool isUseTween) {
    _progression.StageProgressCheck(position, isUseTween);
  }
  StageAccess StageAccessOf(int stageIndex) const { return _progression.AccessOf(stageIndex); }
  // Whether the player is far enough in for VIP guests, and for rewarded offers.
  bool CheckInterstitialTime() const;
  bool CheckRVTime() const;

  // What stands in the current cafe, built or not

  const Registries& GetRegistries() const { return _registries; }
  const Registry<MoneyArea>& MoneyAreas() const { return _registries.moneyAreas; }
  const Registry<CoffeeMachine>& CoffeeMachines() const { return _registries.coffeeMachines; }
  const Registry<PackageTable>& PackageTables() const { return _registries.packageTables; }
  const Registry<Counter>& Counters() const { return _registries.counters; }
  const Registry<DriveCarCounter>& DriveCarCounters() const { return _registries.driveCarCounters; }
  const Registry<Node>& Nodes() const { return _registries.nodes; }
  const Registry<CreateArea>& CreateAreas() const { return _registries.createAreas; }
  const Registry<UpgradeArea>& UpgradeAreas() const { return _registries.upgradeAreas; }
  const Registry<TableCreateArea>& TableCreateAreas() const { return _registries.tableCreateAreas; }
  const Registry<DoorCreateArea>& DoorCreateAreas() const { return _registries.doorCreateAreas; }
  const Registry<::TrashBox>& TrashBox() const { return _registries.trashBox; }
  const auto& HRUpgradeAreaOpenAreas() const { return _registries.hrUpgradeAreaOpenAreas; }
  const auto& PlayerUpgradeAreaOpenArea() const { return _registries.playerUpgradeAreaOpenAreas; }
  const auto& GoodsTableCreateAreas() const { return _registries.goodsTableCreateAreas; }
  const Registry<GoodsTable>& GoodsTables() const { return _registries.goodsTables; }
  const Registry<Table>& Tables() const { return _registries.tables; }
  int ActiveTableCount() const { return _registries.CountActiveTables(); }

  // Saving

  // By stage.
  std::vector<InstanceSaveData>& InstanceData() { return _instanceData; }
  const std::vector<InstanceSaveData>& InstanceData() const { return _instanceData; }
  InstanceSaveData& CurInstanceData() { return _instanceData[_stageIndex]; }
  // The money and the current cafe as it stands.
  void SaveInstanceData();
  static DateTime FirstDate();
  // 1 on the day of the first launch.
  static int DayNumber();

  // Boosts. A multiplier is exactly 1, and a level -1, while that boost is off. Starting one renews it.

  float PlayerCapacityBoost() const { return _boosts.Multiplier(BoostKind::PlayerCapacity); }
  float PlayerMoveSpeedBoost() const { return _boosts.Multiplier(BoostKind::PlayerMoveSpeed); }
  float PlayerPriceUpBoost() const { return _boosts.Multiplier(BoostKind::PlayerPriceUp); }
  float WorkerCapacityBoost() const { return _boosts.Multiplier(BoostKind::WorkerCapacity); }
  float WorkerMoveSpeedBoost() const { return _boosts.Multiplier(BoostKind::WorkerMoveSpeed); }
  float FoodEatSpeedBoost() const { return _boosts.Multiplier(BoostKind::FoodEatSpeed); }
  int WorkerMoveSpeedBoostLevel() const { return _boosts.Level(BoostKind::WorkerMoveSpeed); }

  void BoostOn(BoostKind kind, int level) { _boosts.Start(kind, level); }
  void PlayerCapacityBoostOn(int level) { BoostOn(BoostKind::PlayerCapacity, level); }
  void PlayerMoveSpeedBoostOn(BoostAreaInfo info) {
    _boosts.Start(BoostKind::PlayerMoveSpeed, info.level, info.kind);
  }
  void PlayerPriceUpBoostOn(int level) { BoostOn(BoostKind::PlayerPriceUp, level); }
  void WorkerCapacityBoostOn(int level) { BoostOn(BoostKind::WorkerCapacity, level); }
  void WorkerMoveSpeedBoostOn(int level) { BoostOn(BoostKind::WorkerMoveSpeed, level); }
  void FoodEatSpeedBoostOn(int level) { BoostOn(BoostKind::FoodEatSpeed, level); }

  // Seconds that the two boosts of the floor pads last, and the four of the HUD.
  float BoostTime() const { return _boostTime; }
  float UIBoostTime() const { return _uiBoostTime; }

  // Offers

  // For development: every rewarded action is granted without its video.
  bool NoRewardADS() const { return _noRewardADS; }
  // The next floor pad comes a full `adObjectCheckTimer` from now.
  void RestartADObjectCheck();
  void PlayMoneyCheat();
  void InterstitialCheat();

  // Offline rewards

  static constexpr int OfflineMinMinutes() { return OfflineRewards::kMinMinutes; }
  static constexpr int OfflineMaxMinutes() { return OfflineRewards::kMaxMinutes; }
  int OfflineMinutes() const { return _offline.Minutes(); }
  // What the popup offers, in coins.
  int OfflineReward() const { return _offline.Reward(); }
  // Pays `rate` times that.
  void GetOfflineReward(int rate) { _offline.Claim(rate); }
  // By stage, in coins before PriceDouble.
  const std::vector<int>& StageOfflineReward() const { return _offline.StageRewards(); }
  void StageOfflineRewardInit() { _offline.RecountStages(); }
  void GetStageOfflineReward(int stageIndex) { _offline.ClaimOnMap(stageIndex); }

  // Guests

  float VipPriceRate() const { return _vipPriceRate; }
  float VipFoodSellTimeRate() const { return _vipFoodSellTimeRate; }
  float VipFoodEatTimeRate() const { return _vipFoodEatTimeRate; }

  // Pans to the object and back, from the next frame. Dropped while loading.
  void CameraMove(Object& target);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { SaveInstanceData(); }

  // The money or the carried items have changed.
  Event<> ItemChange;
  // See tutorial.h.
  Event<> GuideActiveEvent;
  Event<> GuideInActiveEvent;
  Event<> StageDecorationChange;
  // PriceDouble is fixed, so nothing raises it.
  Event<> PriceDoubleChange;

  // Until the loading screen has gone, and throughout a stage change.
  bool isLoading = true;
  bool isEnablePlayBGM = false;
  // Off, nothing is loaded and only the money is saved.
  bool instanceSave = true;
  // From the remote configuration; added to every unit price.
  int coffeePriceOffset = 0;
  // The table that arriving customers are filling.
  Ref<Table> selectedTable;
  // How much higher and further forward a stack of packages is carried.
  float coffeePackagePositionY = 0.2f;
  float coffeePackagePositionZ = 0.3f;

  Asset<BoostADData> boostADData = DefaultTuning<BoostADData>();
  // Seconds between offers, and seconds that one stays.
  float adObjectCheckTimer = 60;
  float adBoostUICheckTimer = 30;
  float adBoostUIRemainTimer = 15;
  float adUpgradeAreaCheckTimer = 150;
  float adUpgradeAreaRemainTimer = 15;

 private:
  // start_up.cpp
  void LoadInstanceData();
  void SetStageObjects();
  void PlayerSetting();
  void LevelObjectSetting();
  void DressPlayer();
  void ShowRestoredStage();
  void StartSpawners();
  void PriceOffsetSet();
  Routine LoadingCheck();

  // stage_change.cpp
  Routine StageChangeCoroutine(int index);
  void CloseStage();
  void OpenStage(int index);
  void ResumePlay();

  // saving.cpp
  void WriteRecord(bool refreshes);
  Routine SaveCoroutine();

  Registry<Stage> _stageDatas;
  Ref<Player> _player;
  bool _noRewardADS = false;
  float _boostTime = 180;
  float _uiBoostTime = 180;
  float _vipPriceRate = 2;
  float _vipFoodSellTimeRate = 0.5f;
  float _vipFoodEatTimeRate = 0.5f;

  int _money = 0;
  int _stageIndex = 0;
  int _stageDecoration = 0;
  std::optional<DateTime> _lastConnectTime;
  int _playerMaxCountLevel = 0;
  int _playerMoveSpeedLevel = 0;
  int _playerPriceUpLevel = 0;
  int _workerCount = 0;
  int _workerMaxCountLevel = 0;
  int _workerMoveSpeedLevel = 0;
  ItemCounts _itemCount;

  std::vector<InstanceSaveData> _instanceData;
  // Until then the record is the truth, and the world must not be saved over it.
  bool _isWorldRestored = false;
  bool _stageChangeWait = false;
  double _saveInstanceDataTime = 0;

  Registries _registries;
  StageProgression _progression{*this};
  Boosts _boosts{*this};
  OfflineRewards _offline{*this};
};

// The game scene's director, also for a creation step that runs before the director's own.
GameManager& Game();
