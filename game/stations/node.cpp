/*
 * Takes a station slot from unbuilt to built and through its upgrades. Enabling it resets the
 * grade, shows the build zone and hands the station its tuning; SetGrade then hides the zone,
 * shows the station and refreshes the upgrade pad. The base class runs these steps, while the
 * subclasses supply the data and the two hooks that pass tuning and level on.
 */
#include "game/stations/node.h"

#include "engine/assets/fields.h"
#include "game/build/create_area.h"
#include "game/director/game_manager.h"
#include "game/director/guide_manager.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/show_only.h"

void Node::Declare(Fields& f) {
  f("positionOffset", positionOffset);
  f("createObject", createObject);
  f("createArea", createArea);
  f("upgradeArea", upgradeArea);
  f("upgradeAreaActiveProgressIndex", upgradeAreaActiveProgressIndex);
  f("upgradeAreaActiveGuideIndex", upgradeAreaActiveGuideIndex);
  f("gradeObjects", gradeObjects);
}

void Node::Validate() const { Require(createObject && createArea, "needs createObject and createArea"); }

void Node::OnEnable() {
  grade = kNotBuilt;
  createArea->Owner().SetActive(true);
  HandOverTuning();
  if (!upgradeArea) return;
  upgradeArea->Owner().SetActive(false);
  // The grade is -1 at this point, which has no icons, so the first set is asked for by number.
  ShowPadIcons(0);
}

void Node::SetGrade(int newGrade) {
  grade = newGrade;
  // For an unbuilt slot the zone, the model and the pad stay as they are.
  if (grade < 0) return;
  createArea->Owner().SetActive(false);
  ShowGrade(grade);
  RefreshUpgradeArea();
}

void Node::ShowGrade(int newGrade) {
  grade = newGrade;
  createObject->SetActive(true);
  // With three models, grade 5 shows the last, index 2.
  ShowOnly(gradeObjects, std::min(grade, static_cast<int>(gradeObjects.size()) - 1));
  SetStationLevel(grade);
}

// A cost list of four covers grades 0 to 3, so grade 3 has no next. The signed size lets an empty
// list give false even for an unbuilt slot.
bool Node::HasNextGrade() const { return grade < std::ssize(Data().cost) - 1; }

void Node::RefreshUpgradeArea() {
  if (!upgradeArea) return;
  // Worked out afresh on each call, so the pad is also hidden again, for example once the last
  // grade is reached.
  const bool isShown = HasNextGrade() && upgradeAreaActiveProgressIndex < Game().ProgressIndex() &&
                       Singletons::guideManager->GuideIndex() >= upgradeAreaActiveGuideIndex;
  if (isShown) ShowPadIcons(grade);
  upgradeArea->Owner().SetActive(isShown);
}

void Node::ShowPadIcons(int ofGrade) {
  const auto& icons = Data().UpgradeSprite();
  // A grade past the end of the icon list keeps the pad's current sprites.
  if (ofGrade >= 0 && ofGrade < std::ssize(icons))
    upgradeArea->SetSprite(icons[ofGrade].upgrade0, icons[ofGrade].upgrade1);
}

void CoffeeMachineNode::Declare(Fields& f) {
  Node::Declare(f);
  f("coffeeMachine", coffeeMachine);
  f("data", coffeeMachineData);
}

void CoffeeMachineNode::Validate() const {
  Require(coffeeMachine && coffeeMachineData, "needs coffeeMachine and data");
  Node::Validate();
}

void CoffeeMachineNode::HandOverTuning() {
  coffeeMachine->SetTuning(coffeeMachineData->Delay(), coffeeMachineData->MaxValue());
}

// The level is the grade itself: 0 once built, 1 after the first upgrade.
void CoffeeMachineNode::SetStationLevel(int level) { coffeeMachine->SetLevel(level); }

void CounterNode::Declare(Fields& f) {
  Node::Declare(f);
  f("counter", counter);
  f("data", counterData);
}

void CounterNode::Validate() const {
  // Data, WorkerObject and the two hooks use these without a check of their own.
  Require(counter && counterData, "needs counter and data");
  Node::Validate();
}

Object* CounterNode::WorkerObject() const { return counter->workerObject; }

void CounterNode::HandOverTuning() { counter->SetTuning(counterData->WorkerSellTimer()); }

void CounterNode::SetStationLevel(int level) { counter->SetLevel(level); }

void DriveCarCounterNode::Declare(Fields& f) {
  Node::Declare(f);
  f("driveCarCounter", driveCarCounter);
  f("data", driveCarCounterData);
}

void DriveCarCounterNode::Validate() const {
  Require(driveCarCounter && driveCarCounterData, "needs driveCarCounter and data");
  Node::Validate();
}

Object* DriveCarCounterNode::WorkerObject() const { return driveCarCounter->workerObject; }

void DriveCarCounterNode::HandOverTuning() {
  // The price list is passed as a span and stays in the data asset, which must live as long as the
  // window uses it.
  driveCarCounter->SetTuning(driveCarCounterData->WorkerSellTimer(), driveCarCounterData->SellPrice());
}

void DriveCarCounterNode::SetStationLevel(int level) { driveCarCounter->SetLevel(level); }

void PackageTableNode::Declare(Fields& f) {
  Node::Declare(f);
  f("packageTable", packageTable);
  f("data", packageTableData);
}

void PackageTableNode::Validate() const {
  Require(packageTable && packageTableData, "needs packageTable and data");
  Node::Validate();
}

Object* PackageTableNode::WorkerObject() const { return packageTable->workerObject; }

void PackageTableNode::HandOverTuning() {
  packageTable->SetTuning(packageTableData->Delay(), packageTableData->MaxItemValue());
}

void PackageTableNode::SetStationLevel(int level) { packageTable->SetLevel(level); }
