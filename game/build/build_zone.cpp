/*
 * Turns a paid price into a finished build. In play, OnPaid may end a tutorial step through
 * EndStep, then OnGaugeFull shows the next step, builds, sends the camera over and saves. After a
 * restore, SetPrice goes straight to Build without sound, report or camera. Both paths end in
 * Build, which shows the result through ShowBuilt and hides the pad.
 */
#include "game/build/build_zone.h"

#include "engine/animation/animator.h"
#include "foundation/util/helper.h"
#include "game/director/analytics_manager.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/director/sound_manager.h"
#include "game/stations/object_pool_manager.h"

void BuildZone::Declare(Fields& f) {
  PayZone::Declare(f);
  f("appearAnimator", _appearAnimator);
  f("isCreated", _isCreated);
}

void BuildZone::SetUp() {
  LayOutGauge();
  // A zone that starts built never asks a price, so its owed counts stay empty and IsPaidOff stays
  // false.
  _isCreated ? ShowBuilt() : AskFullPrice();
}

void BuildZone::Apply(const GaugeLayout& layout) {
  _slide->SetLocalPosition(layout.position);
  _slide->SetLocalRotation(Euler(0, 0, layout.roll));
  _slideMaxValue = layout.height;
}

void BuildZone::SetPrice(const ItemCounts& cost) {
  PayZone::SetPrice(cost);
  if (!IsPaidOff()) return;
  // What was paid for must be there, even if whatever revealed its pad is not replayed.
  for (Object* above = Owner().Parent(); above; above = above->Parent()) above->SetActive(true);
  Build(false);
  OnRestoredAsBuilt();
}

// A progress step can show the pad again, or what it builds.
void BuildZone::OnFrame() {
  if (IsBuilt()) Build(false);
}

void BuildZone::OnTriggerEnter(Object& other) {
  if (!IsBuilt()) PayZone::OnTriggerEnter(other);
}

void BuildZone::EndStep(TutorialStep step, void (AnalyticsManager::*report)()) {
  if (!Tutorial::End(step)) return;
  // Kept until OnGaugeFull, because the next step is shown only after the gauge has filled.
  _endedStep = step;
  (*Singletons::analyticsManager.*report)();
}

void BuildZone::OnGaugeFull() {
  if (_endedStep) Tutorial::ShowNext(*_endedStep);
  // Asked once, before the camera is sent off, since the answer may depend on the camera's mode.
  // The ceremony then runs either here or on arrival, not twice.
  const bool isDelayed = DelaysCeremony();
  if (!isDelayed) Celebrate();
  Build(true);
  Game().StageProgressCheck(thisTransform().Position(), true);
  Singletons::followCamera->Show(BuildPosition(), [this, isDelayed] {
    if (isDelayed) Celebrate();
    OnCameraArrival();
  });
  // Land has already saved the payment; this save follows the build itself.
  Game().SaveInstanceData();
}

void BuildZone::Celebrate() const {
  Singletons::soundManager->PlayFX(SoundId::BuildComplete);
  Pools().PopFromPool(ParticleType::BuildEffect, BuildPosition());
}

void BuildZone::Build(bool isAnimated) {
  ShowBuilt();
  if (_appearAnimator) {
    _appearAnimator->Owner().SetActive(true);
    Helper::CreateAnimation(*_appearAnimator, isAnimated);
  }
  Owner().SetActive(false);
}

void PricedBuildZone::Declare(Fields& f) {
  BuildZone::Declare(f);
  f("createCost", _createCost);
}

void PricedBuildZone::Validate() const {
  BuildZone::Validate();
  // A zone that starts built is exempt, because SetUp does not ask its price.
  Require(StartsBuilt() || !_createCost.cost.empty(), "needs a createCost");
}
