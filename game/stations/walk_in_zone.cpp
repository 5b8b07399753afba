/*
 * Turns trigger contacts into barista visits: a contact that passes the walk-in test starts a
 * one-frame handshake, which checks for interruptions again before OnPlayerEnter, and an exit
 * cancels it.
 */
#include "game/stations/walk_in_zone.h"

#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"

// Matches a part of the name, so "Player(Clone)" counts as well.
bool IsPlayer(const Object& other) { return other.Name().find("Player") != std::string::npos; }

bool IsPlayUninterrupted() { return !Singletons::followCamera->IsPanning() && !Game().StageChangeWait(); }

bool PassesWalkInTest(const Object& other) {
  return IsPlayer(other) && !Game().isLoading && IsPlayUninterrupted();
}

void WalkInZone::OnTriggerEnter(Object& other) {
  if (PassesWalkInTest(other)) StartHandshake();
}

void WalkInZone::OnTriggerExit(Object& other) {
  if (!IsPlayer(other)) return;
  StopRoutine("TriggerEnter");
  OnPlayerExit();
}

void WalkInZone::StartHandshake() { StartRoutine("TriggerEnter", TriggerEnter()); }

Routine WalkInZone::TriggerEnter() {
  co_await NextFrame();
  if (IsPlayUninterrupted()) OnPlayerEnter();
}
