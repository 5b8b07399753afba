#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/stations/item_type.h"

// Something pooled that flies on a parabola. It takes frames only while it does.
class Flyer : public Component {
 public:
  using Del = Action;

  static constexpr float kFlightTime = 0.2f;
  // The arc's height, as a share of the distance.
  static constexpr float kArcHeight = 1.5f;

  Flyer() { SetWantsFrames(false); }

  // `landing` runs one frame after it reaches `target`, and never if it is disabled before that.
  // A flight that is asked for during another is ignored.
  void Parabola(Vec3 target, float timer, float height, const Del& landing);
  // In its parent's space, so the flight follows the parent.
  void ParabolaLocal(Vec3 target, float timer, float height, const Del& landing);
  // The game's usual flight: frees it from its parent and its tweens and sends it, upright and at full size.
  void FlyTo(Vec3 target, const Del& landing);
  bool IsFlying() const { return _space != Space::None; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  enum class Space { None, World, Local };

  void TakeOff(Space space, Vec3 target, float timer, float height, const Del& landing);
  void EndFlight();

  Space _space = Space::None;
  Vec3 _startPosition{};
  Vec3 _targetPosition{};
  float _tempArcHeight = 0;
  float _parabolaTimer = 0;
  float _parabolaProgress = 0;
  Del _landing;
};

// Anything that stands in a stack: a drink, a package, an empty cup, a bundle of notes.
class Item : public Flyer {
 public:
  void Declare(Fields& f) override;
  void ReturnToPool();

  ItemType itemType = ItemType::Coffee;
  // Its box: the steps of a stack or a grid.
  float itemSizeX = 0.4f;
  float itemSizeY = 0.45f;
  float itemSizeZ = 0.4f;
};

// An article from a goods table.
class Goods : public Flyer {
 public:
  void Declare(Fields& f) override;

  GoodsType goodsType = GoodsType::Doughnut;
};

// What a meal leaves on a table.
class Garbage : public Component {
 public:
  void Declare(Fields& f) override;

  GarbageType garbageType = GarbageType::Garbage01;
};
