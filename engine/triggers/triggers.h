#pragma once

#include <vector>

#include "engine/core/facility.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

// What sets triggers off: an upright cylinder around its object, of any height.
class Collider : public Component {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  float radius = 0.4f;

 private:
  friend class Triggers;
  friend class TriggerVolume;

  RosterSeat _seat;
  int _timesEnabled = 0;  // Tells a pooled collider's new life from its last.
};

// A patch of floor that tells the components of its object when a collider enters or leaves it.
// Switching it on under a collider is an enter; switching either of them off is no exit.
class TriggerVolume : public Component {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether a collider of this radius at `point` would touch it.
  bool Touches(Vec3 point, float colliderRadius = 0) const;
  Vec3 WorldCenter() const;

  // A rectangle along the object's X and Z that grows with its scale, and a margin around it.
  // A circle is a radius and no size.
  Vec3 center{};
  Vec2 size{};
  float radius = 0;

 private:
  friend class Triggers;

  struct Contact {
    Ref<Collider> collider;
    int life = 0;
    bool IsCurrent() const { return collider && collider->IsLive() && collider->_timesEnabled == life; }
  };

  RosterSeat _seat;
  std::vector<Contact> _contacts;
};

// Finds the contacts that began or ended since the last frame, and reports the exits before the enters.
class Triggers : public Facility<Triggers> {
 public:
  void Step();

 private:
  friend class Collider;
  friend class TriggerVolume;

  struct Change {
    Ref<TriggerVolume> volume;
    TriggerVolume::Contact contact;
  };

  void FindChanges(TriggerVolume& volume);
  static void Report(const Change& change, bool isEnter);

  Roster<Collider> _colliders;
  Roster<TriggerVolume> _volumes;
  std::vector<Change> _enters;
  std::vector<Change> _exits;
};
