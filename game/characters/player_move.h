#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Player;

// Walks the barista by the joystick, relative to the camera, and lets the carried stack trail behind.
class PlayerMove : public Component {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnFrame() override;

  // The share of the way that it turns in a second.
  float rotateSpeed = 20;

 private:
  void Walk(Vec2 input);
  void Stop();
  void Move(Vec3 direction, float push);
  void ReturnToMesh();
  void TurnToward(Object& object, Vec3 direction) const;

  void GetItemsMove(float push);
  Routine GetItemsMoveStop();

  Ref<Player> _player;
  // Degrees forward from each item to the next.
  float _lean = 0;
};
