#pragma once

#include <optional>

#include "game/characters/character.h"
#include "game/characters/props.h"
#include "game/characters/state_machine.h"
#include "game/stations/bay.h"

class ParticleEffect;
class TrashBox;

// A hired barista who finds work alone. The states of worker_states/ steer it, and keep their data here.
class Worker : public Character {
 public:
  StateMachine<Worker>& ThisStateMachine() { return _stateMachine; }
  void ChangeState(const State<Worker>& state) { _stateMachine.ChangeState(state); }

  // A worker holds one bay at most, so claiming one releases the last.
  void Claim(const Bay& bay);
  void Release();
  // Null when it has none, or the station has dropped the claim.
  const Bay* Claimed() const;

  // Puts it back on the mesh first, if need be.
  void SendTo(Vec3 point);
  void StopInPlace();
  bool IsNear(const Object& spot) const;
  bool HasSomewhereToGo() const;

  // It counts as carried from the moment it takes off.
  void Catch(Item& item, ItemStack::Landing landing) override;
  void ItemReposition() { _getItems.Lay(); }
  // Forgets its stack, which the pools take back, and gives up its job.
  void Clear();

  void SetSleeping(bool isSleeping);
  void ActiveSpeedParticle(bool isActive);

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override { _stateMachine.Update(); }
  void OnDisable() override;

  // Chosen, not claimed: any number may share one.
  Ref<TrashBox> targetTrashBox;
  BoostObject moveSpeedBoostObject;
  BoostObject capacityBoostObject;

 private:
  StateMachine<Worker> _stateMachine{*this};
  std::optional<Bay> _claim;
  Ref<ParticleEffect> _speedParticle;
  Ref<Object> _sleepBalloon;
};
