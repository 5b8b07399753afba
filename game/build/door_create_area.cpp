/*
 * Sells a doorway by swapping the blocking object for the door. The door's active flag is the only
 * record of the build, so the door must start inactive.
 */
#include "game/build/door_create_area.h"

#include "game/director/analytics_manager.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"

void DoorCreateArea::Declare(Fields& f) {
  PricedBuildZone::Declare(f);
  f("door", door);
  f("block", block);
  f("isRotateGauge", _isRotateGauge);
}

void DoorCreateArea::Validate() const {
  PricedBuildZone::Validate();
  Require(door && block && !IsBuilt(), "needs a block, and a door that starts inactive");
}

void DoorCreateArea::LayOutGauge() {
  Apply(_isRotateGauge ? kLongSideways : kUpward);
  // The bar covers 4 by 1.6 either way: turned, it is 1.6 wide and grows to 4; unturned, it is 4
  // wide and grows to 1.6.
  _slide->SetLocalScale({_isRotateGauge ? kGaugeHeight : kLongGaugeHeight, 0, 1});
}

void DoorCreateArea::OnPaid() {
  EndStep(TutorialStep::CreateDoor, &AnalyticsManager::CreateDoor);
  // This report does not depend on the tutorial, and the first stage, index 0, sends none.
  if (Game().StageIndex() > 0) Singletons::analyticsManager->EnterStage(Game().StageIndex());
}

void DoorCreateArea::ShowBuilt() {
  block->SetActive(false);
  door->SetActive(true);
}

// Paid off with goods, it keeps its sound and puff until the camera arrives.
bool DoorCreateArea::DelaysCeremony() const {
  return LastLanded() != ItemType::Money && Singletons::followCamera->IsFollowingMode;
}
