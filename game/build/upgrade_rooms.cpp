/*
 * Opens an upgrade panel while the barista is in its room, and sells the rooms themselves.
 * Normally the room's trigger events open and close the panel. A room that has just been bought
 * opens it from OnCameraArrival, while a restored room is shown without opening it.
 */
#include "game/build/upgrade_rooms.h"

#include "engine/assets/fields.h"
#include "engine/triggers/triggers.h"
#include "game/characters/player.h"
#include "game/director/analytics_manager.h"
#include "game/director/game_manager.h"
#include "game/ui/ui_manager.h"

void UpgradeRoom::OnTriggerEnter(Object& other) {
  if (PassesWalkInTest(other)) OpenPanel();
}

void UpgradeRoom::OnTriggerExit(Object& other) {
  // Leaving skips the walk-in test, so the panel closes for the barista even if that test would
  // fail at that moment.
  if (IsPlayer(other)) ClosePanel();
}

void PlayerUpgradeArea::OpenPanel() { GameUi().PlayerUpgradeUIOpen(); }
void PlayerUpgradeArea::ClosePanel() { GameUi().PlayerUpgradeUIClose(); }

void HRUpgradeArea::OpenPanel() { GameUi().HRUpgradeUIOpen(); }
void HRUpgradeArea::ClosePanel() { GameUi().HRUpgradeUIClose(); }

RoomZone::RoomZone() {
  // These pads neither wait for others nor keep them waiting, and their money is paid one unit a
  // step however large the sum.
  _holdsPlayer = false;
  _paysInChunks = false;
}

void RoomZone::Validate() const {
  PricedBuildZone::Validate();
  // The room is checked first because IsBuilt reads through it.
  Require(Room() && !IsBuilt(), "needs a room that starts inactive");
  const auto* floor = Room()->Owner().Find<TriggerVolume>();
  Require(floor && floor->Touches(thisTransform().Position()), "must lie inside its room's TriggerVolume");
}

// Nothing would close the panel for a barista who ran on while the last coin was in the air.
void RoomZone::OnCameraArrival() {
  const Object& barista = Game().GetPlayer().Owner();
  const auto* floor = Room()->Owner().Find<TriggerVolume>();
  // The collider's radius is included, so a barista who overlaps the edge of the room still counts
  // as inside. Validate has made sure that the volume exists.
  if (floor->Touches(barista.Position(), barista.Find<Collider>()->radius)) Room()->OpenPanel();
}

void PlayerUpgradeAreaOpenArea::Declare(Fields& f) {
  RoomZone::Declare(f);
  f("playerUpgradeArea", playerUpgradeArea);
}

void PlayerUpgradeAreaOpenArea::OnPaid() {
  // The report is sent only if the tutorial was waiting for this office.
  EndStep(TutorialStep::OpenUpgradeOffice, &AnalyticsManager::CreatePlayerOffice);
}

void HRUpgradeAreaOpenArea::Declare(Fields& f) {
  RoomZone::Declare(f);
  f("hrUpgradeArea", hrUpgradeArea);
}

void HRUpgradeAreaOpenArea::OnPaid() {
  EndStep(TutorialStep::OpenHROffice, &AnalyticsManager::CreateHROffice);
}
