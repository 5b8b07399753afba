#pragma once

#include "engine/scene/component.h"

// Whether the collider's object is the barista's.
bool IsPlayer(const Object& other);
// The camera is on the barista and no stage change is pending.
bool IsPlayUninterrupted();
// The walk-in test: it is the barista, the game is not loading, and play is uninterrupted.
bool PassesWalkInTest(const Object& other);

// A patch of floor that starts work when the barista walks in. Its object needs a TriggerVolume.
class WalkInZone : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

 protected:
  // Starts the routine "TriggerEnter", which leaving stops.
  void StartHandshake();
  // Waits one frame, then calls OnPlayerEnter unless play has been interrupted meanwhile.
  virtual Routine TriggerEnter();

  virtual void OnPlayerEnter() {}
  // For every exit of the barista, even when the entry did not count.
  virtual void OnPlayerExit() {}
};
