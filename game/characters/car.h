#pragma once

#include "game/characters/guest.h"
#include "game/characters/queue_follower.h"

// Drives a car in to the window and, once it has paid, out and back to its pool.
class CarMovement : public QueueFollower {
 public:
  void DriveOff();
  bool IsAtWindow() const { return inPathEnd && !_outPathStart; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  Waypoints InPath() const override;
  float Spacing() const override;
  void FollowOutPath();

  bool _outPathStart = false;
};

// A guest of the drive-through. What it is handed disappears into it.
class Car : public Guest {
 public:
  Car() { speed = 6; }

  const OrderBalloon& Balloon() const override;
  Vec3 Expect(Item&) override { return Owner().Position() + kUp; }
  void Receive(Item& item, bool completesOrder) override;
  void Depart() override { movement->DriveOff(); }
  bool HasSomewhereToGo() const override { return movement->IsUnderWay(); }

  void Declare(Fields& f) override;
  void Validate() const override { Require(movement, "needs movement"); }

  Ref<CarMovement> movement;

 private:
  SalePoint* ChooseCounter() const override;
  void DrawOrder() override;
};

class CarNormal : public Car {
 public:
  void ReturnToPool() override;
  void Declare(Fields& f) override;

  CarType carType = CarType::Car01;
};

class CarVIP : public Car {
 public:
  CarVIP() { isVIP = true; }
  void ReturnToPool() override;
  void Declare(Fields& f) override;

  CarVIPType carType = CarVIPType::CarVIP01;
};
