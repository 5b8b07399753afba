#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/stations/item_type.h"

class ParticleEffect;

// Small components for a scene file to place.

// Leaves its parent and keeps an offset from its target, without turning.
class FollowTarget : public Component {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Ref<Object> _followTarget;
  Vec3 _offsetPosition{};
};

// Points along the camera's line of sight.
class LookAtTheCamera : public Component {
 public:
  void OnLateFrame() override;
};

// Takes its rotation in the file for one in the world, so that a pad reads the same however it is placed.
class WorldRotation : public Component {
 public:
  void OnCreate() override { Owner().SetRotation(Owner().LocalRotation()); }
};

// Asks for a pop-in each time it is enabled.
class AppearanceAnimation : public Component {
 public:
  void Declare(Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<Object> _transform;
  Vec3 _startScale{1};
};

// Clears the bool `Id` of the animator on its object whenever that leaves `state`.
class CheckAnimation : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

  std::string state;
  std::string Id;
};

// Returns the effect on its object to its pool, or destroys it, once the last particle has gone.
class ParticleSystemAutoDestroy : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnFrame() override;

  ParticleType particleType = ParticleType::Total;
  bool isDestroy = false;

 private:
  Ref<ParticleEffect> _ps;
};
