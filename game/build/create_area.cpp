/*
 * Sells a station slot and brings its node to life. The node holds the state: OnPaid sets its
 * grade, ShowBuilt marks it created and shows the model, and IsBuilt reads that mark back. Whether
 * the build was just paid for or restored, the node's upgrade pad is offered last.
 */
#include "game/build/create_area.h"

#include "game/director/analytics_manager.h"
#include "game/pads/upgrade_area.h"
#include "game/stations/cafe.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/node.h"

void CreateArea::Declare(Fields& f) {
  BuildZone::Declare(f);
  f("node", _node);
  f("createGrade", _createGrade);
  f("isHorizontalType", _isHorizontalType);
  f("isHorizontalTypeTemp", _isHorizontalTypeTemp);
}

void CreateArea::Validate() const {
  BuildZone::Validate();
  Require(static_cast<bool>(_node), "needs a node");
  // A negative createGrade passes, and is raised to 0 where it is used.
  Require(_createGrade < std::ssize(_node->gradeObjects), "createGrade has no model");
}

bool CreateArea::IsBuilt() const { return _node->isCreated; }

std::span<const CostItem> CreateArea::Price() const { return _node->Data().cost.front().cost; }

void CreateArea::LayOutGauge() {
  // A bar exactly as wide as a short gauge is high marks a square pad. Other pads take the long
  // upward layout unless they are horizontal. In a zero-rotation stage the rest grow upward, and
  // elsewhere a square pad follows its node's yaw: sideways at 0, upward otherwise.
  const bool isSquare = _slide->LocalScale().x == kGaugeHeight;
  if (!isSquare && !_isHorizontalType) return Apply(kLongUpward);
  if (CurStage().isZeroRotation) return Apply(kUpward);
  if (!isSquare) return Apply(_isHorizontalTypeTemp ? kSideways : kLongSideways);
  Apply(EulerAngles(_node->Owner().LocalRotation()).y == 0 ? kSideways : kUpward);
}

void CreateArea::OnPaid() {
  // The first matching kind picks the tutorial step, and any other node counts as a counter. That
  // last branch does not go through EndStep, so OnGaugeFull finds no ended step to follow up.
  Node* node = _node;
  node->grade = std::max(_createGrade, 0);
  if (auto* slot = dynamic_cast<CoffeeMachineNode*>(node)) {
    slot->coffeeMachine->firstCreate = true;
    EndStep(TutorialStep::CreateCoffeeMachine, &AnalyticsManager::CreateCoffeeMachine);
  } else if (dynamic_cast<PackageTableNode*>(node)) {
    EndStep(TutorialStep::CreatePackageTable, &AnalyticsManager::CreatePackageTable);
  } else if (dynamic_cast<DriveCarCounterNode*>(node)) {
    EndStep(TutorialStep::CreateDriveThru, &AnalyticsManager::CreateDriveThru);
  } else if (Tutorial::End(TutorialStep::CreateCounter)) {
    // The next step only waits for the first customer, so there is nothing to show.
    Singletons::analyticsManager->CreateCounter();
  }
}

void CreateArea::ShowBuilt() {
  _node->isCreated = true;
  // A grade that the node already has is kept. One restored as paid before OnPaid ran is still
  // kNotBuilt, and gets the grade that OnPaid would have set.
  _node->ShowGrade(_node->grade == Node::kNotBuilt ? std::max(_createGrade, 0) : _node->grade);
}

Vec3 CreateArea::BuildPosition() const { return _node->Owner().Position(); }

void CreateArea::OnCameraArrival() { OfferUpgrade(); }

void CreateArea::OnRestoredAsBuilt() { OfferUpgrade(); }

// A pad that a progress step has shown in the meantime stays.
void CreateArea::OfferUpgrade() {
  if (_node->upgradeArea && !_node->upgradeArea->Owner().IsActive()) _node->RefreshUpgradeArea();
}
