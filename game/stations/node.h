#pragma once

#include <span>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "game/director/tuning.h"

class CoffeeMachine;
class Counter;
class CreateArea;
class DriveCarCounter;
class PackageTable;
class UpgradeArea;

// The slot of a station that is built and upgraded. It ties together the station, its build zone, its upgrade
// pad and its grade, and is unbuilt again whenever it is enabled.
class Node : public Component {
 public:
  static constexpr int kNotBuilt = -1;

  // Applies a saved grade. Below 0 it is only recorded.
  void SetGrade(int newGrade);
  // Shows the built station at that grade, with its model, level and cashier. The zone and the pad stay.
  void ShowGrade(int newGrade);
  // Shows the pad, with this grade's icons, if another grade exists and the cafe is far enough along.
  void RefreshUpgradeArea();
  bool HasNextGrade() const;

  // Its `cost` has the build price first and then the price of each upgrade.
  virtual const StationData& Data() const = 0;
  // The cashier or the packer; null for a station that has none.
  virtual Object* WorkerObject() const { return nullptr; }
  Vec3 GetBuildPosition() const { return Owner().Position() + positionOffset; }

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;

  Vec3 positionOffset{};
  // The station's root; it is built while this is active.
  Ref<Object> createObject;
  Ref<CreateArea> createArea;
  // Optional.
  Ref<UpgradeArea> upgradeArea;
  // The pad needs a progress index above this, and a guide index of at least that.
  int upgradeAreaActiveProgressIndex = 0;
  int upgradeAreaActiveGuideIndex = 0;
  // One model for each grade; the last serves for any beyond.
  std::vector<Ref<Object>> gradeObjects;
  int grade = kNotBuilt;
  bool isCreated = false;

 private:
  virtual void HandOverTuning() = 0;
  virtual void SetStationLevel(int level) = 0;
  void ShowPadIcons(int ofGrade);
};

class CoffeeMachineNode : public Node {
 public:
  const StationData& Data() const override { return *coffeeMachineData; }
  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<CoffeeMachine> coffeeMachine;
  Asset<CoffeeMachineData> coffeeMachineData;

 private:
  void HandOverTuning() override;
  void SetStationLevel(int level) override;
};

class CounterNode : public Node {
 public:
  const StationData& Data() const override { return *counterData; }
  Object* WorkerObject() const override;
  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<Counter> counter;
  Asset<CounterData> counterData;

 private:
  void HandOverTuning() override;
  void SetStationLevel(int level) override;
};

class DriveCarCounterNode : public Node {
 public:
  const StationData& Data() const override { return *driveCarCounterData; }
  Object* WorkerObject() const override;
  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<DriveCarCounter> driveCarCounter;
  Asset<DriveCarCounterData> driveCarCounterData;

 private:
  void HandOverTuning() override;
  void SetStationLevel(int level) override;
};

class PackageTableNode : public Node {
 public:
  const StationData& Data() const override { return *packageTableData; }
  Object* WorkerObject() const override;
  void Declare(Fields& f) override;
  void Validate() const override;

  Ref<PackageTable> packageTable;
  Asset<PackageTableData> packageTableData;

 private:
  void HandOverTuning() override;
  void SetStationLevel(int level) override;
};
