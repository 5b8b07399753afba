/*
 * Moves pooled objects along an arc, one step a frame, and runs a callback at the end. The flight
 * methods all go through TakeOff, which records the path and asks for frames. OnFrame advances it,
 * and EndFlight, reached by landing or by being disabled, stops the frames again.
 */
#include "game/stations/item.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/stations/object_pool_manager.h"

void Flyer::Parabola(Vec3 target, float timer, float height, const Del& landing) {
  TakeOff(Space::World, target, timer, height, landing);
}

void Flyer::ParabolaLocal(Vec3 target, float timer, float height, const Del& landing) {
  TakeOff(Space::Local, target, timer, height, landing);
}

void Flyer::FlyTo(Vec3 target, const Del& landing) {
  Tween::KillAll(Owner());
  Owner().SetParent(nullptr);
  Owner().SetLocalRotation(kNoRotation);
  Owner().SetLocalScale(Vec3(1));
  Parabola(target, kFlightTime, kArcHeight, landing);
}

void Flyer::TakeOff(Space space, Vec3 target, float timer, float height, const Del& landing) {
  if (IsFlying()) return;
  _space = space;
  _startPosition = space == Space::World ? Owner().Position() : Owner().LocalPosition();
  _targetPosition = target;
  // At a height of 1.5, a flight over 4 units peaks 6 units above the straight line.
  _tempArcHeight = glm::distance(_startPosition, target) * height;
  _parabolaTimer = timer;
  _parabolaProgress = 0;
  _landing = landing;
  SetWantsFrames(true);
}

void Flyer::OnFrame() {
  if (_parabolaProgress >= 1) {
    EndFlight();
    // The flight is already over here, so the landing may start another or add the item to a stack
    // as a standing one.
    RunOnce(_landing);
    return;
  }
  // A timer of 0 or less reaches the target in a single frame.
  _parabolaProgress = _parabolaTimer > 0 ? Saturate(_parabolaProgress + Time::Delta() / _parabolaTimer) : 1;
  // A parabola: 0 at both ends, 1 halfway, 0.75 at a quarter of the way.
  const float rise = 4 * _parabolaProgress * (1 - _parabolaProgress);
  const Vec3 position =
      glm::mix(_startPosition, _targetPosition, _parabolaProgress) + kUp * (rise * _tempArcHeight);
  _space == Space::World ? Owner().SetPosition(position) : Owner().SetLocalPosition(position);
}

void Flyer::OnDisable() {
  EndFlight();
  _landing = nullptr;
}

void Flyer::EndFlight() {
  _space = Space::None;
  SetWantsFrames(false);
}

void Item::Declare(Fields& f) {
  f("itemType", itemType);
  f("itemSizeX", itemSizeX);
  f("itemSizeY", itemSizeY);
  f("itemSizeZ", itemSizeZ);
}

void Item::ReturnToPool() { Pools().PushToPool(itemType, Owner()); }

void Goods::Declare(Fields& f) { f("goodsType", goodsType); }

void Garbage::Declare(Fields& f) { f("garbageType", garbageType); }
