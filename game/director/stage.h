#pragma once

#include <vector>

#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"
#include "game/director/registries.h"
#include "game/director/tuning.h"

class FloorLock;
class NavSurface;
class Worker;

// A seasonal look. It indexes a stage's decorations and every list of props and outfits.
enum class Decoration { Defalut, Christmas, Total };
NAME_ENUM(Decoration, Defalut, Christmas, Total);

// One step of a cafe's growth. It is complete once all of `checkObjects` are active.
struct Progress {
  std::vector<Ref<Object>> checkObjects;
  // Shown when it completes; the camera pans to the first.
  std::vector<Ref<Object>> createObjects;
  std::vector<Ref<Object>> disableObjects;
  Ref<FloorLock> floorLock;

  void Declare(Fields& f);
};

// One line of an order. The counts are both included; `Total` means that there is no such line.
struct StageItem {
  ItemType itemType = ItemType::Total;
  int itemPrice = 0;
  int minCount = 0;
  int maxCount = 0;

  void Declare(Fields& f);
};

// The definition of one cafe: see docs/cafes.md. It has no state of its own.
class Stage : public Component {
 public:
  // Coins for one money unit.
  int MoneyUnit() const { return _moneyUnit; }
  int AdMoneyValue() const { return _adMoneyValue; }
  // Money units for each minute away and table.
  int OfflineReward() const { return _offlineReward; }
  const ::PlayerData& PlayerData() const { return *_playerData; }
  // In the order they are hired.
  const Registry<Worker>& Workers() const { return _workers; }

  // At the director's current levels and boosts.
  int WorkerMaxCount() const;
  float WorkerMoveSpeed() const;

  // Does nothing when it has no such decoration.
  void DecorationChange(int index);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;

  // Active while this is the current stage.
  Ref<Object> stageObject;
  // Its floor for walking. The navigation finds it by itself; this is for whoever reads the file.
  Ref<NavSurface> surfaces;
  Vec3 firstPosition{};
  // Which way the pads' gauges fill.
  bool isZeroRotation = true;
  // The looks of an open and of a locked floor section.
  std::vector<Material> floorMaterials{Material{}, Material{Color::FromHex(0xcfd0e2), 0, nullptr}};
  std::vector<Progress> stageProgresses;

  std::vector<Ref<Object>> driveInPath;
  std::vector<Ref<Object>> driveOutPath;
  float carSpawnTime = 5;
  int maxCarCount = 5;
  std::vector<CarType> driveCarType;
  std::vector<CarVIPType> driveCarVIPType;
  float driveCarVIPRate = 0;  // Percent, at most.
  StageItem driveCarCoffeeOrder;

  std::vector<Ref<Object>> customerInPath;
  Ref<Object> customerOutPoint;
  float customerSpawnTime = 5;
  int maxCustomerCount = 5;
  std::vector<CustomerType> customerType;
  std::vector<CustomerVIPType> customerVIPType;
  float customerVIPRate = 0;  // Percent, at most.
  StageItem customerCoffeeOrder;
  StageItem customerFoodOrder;
  float teaTimePerATea = 3;  // Seconds of eating for each item.
  int coffeeOrderCountPerTable = 1;

  Asset<PlayerUpgradeData> playerUpgradeData = DefaultTuning<PlayerUpgradeData>();
  Asset<WorkerUpgradeData> workerUpgradeData = DefaultTuning<WorkerUpgradeData>();
  Asset<WorkerData> workerData = DefaultTuning<WorkerData>();

  // Saves go by position in these lists: once a cafe has shipped, only append.
  Registry<MoneyArea> moneyAreas;
  Registry<Node> nodes;
  Registry<TableCreateArea> tableCreateAreas;
  Registry<DoorCreateArea> doorCreateAreas;
  Registry<TrashBox> trashBoxs;
  Registry<HRUpgradeAreaOpenArea> hrUpgradeAreaOpenAreas;
  Registry<PlayerUpgradeAreaOpenArea> playerUpgradeAreaOpenAreas;
  Registry<GoodsTableCreateArea> goodsTableCreateAreas;

  Registry<BoostArea> moneyADBoostArea;
  Registry<BoostArea> playerSpeedADBoostArea;
  Registry<BoostArea> playerCapacityADBoostArea;
  // By Decoration.
  std::vector<Ref<Object>> stageDecorations;

 private:
  void ValidateLists() const;
  void ValidateProgress() const;
  void ValidateLevels() const;
  void ValidateGuests(const Registries& registries) const;
  void ValidatePiles(const Registries& registries) const;
  static void RequireOf(const Component& culprit, bool holds, std::string_view problem);

  int _moneyUnit = 1;
  int _adMoneyValue = 100;
  int _offlineReward = 1;
  Asset<::PlayerData> _playerData = DefaultTuning<::PlayerData>();
  Registry<Worker> _workers;
};
