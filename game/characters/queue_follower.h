#pragma once

#include <optional>
#include <span>

#include "engine/scene/object.h"

class Guest;

using Waypoints = std::span<const Ref<Object>>;

// Where the guest at `place` in a queue heads next, having last passed waypoint `reached`: its slot, or the
// next waypoint on the way there. Slots run back from the path's end, `spacing` apart, along the stretches
// that follow an axis. None if the path is too short for that place.
std::optional<Vec3> QueueTarget(Waypoints path, float spacing, int place, int reached);

// Takes a guest along the entry path to its slot, moves it up with the queue, and has it order at the head.
class QueueFollower : public Component {
 public:
  // After the guest has been placed: picks the first target and faces it.
  void WaveStart();
  bool IsUnderWay() const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;

  Vec3 targetPos{};
  // It has reached the head and ordered.
  bool inPathEnd = false;
  // How far it keeps from those on the navigation mesh; 0 for one that needs not, such as a car on its road.
  float radius = 0;

 protected:
  // One frame's way toward `targetPos`, and never past it. True once it stands there.
  bool Advance();
  void HeadFor(Vec3 target);
  float Pace() const;
  // Decides what follows on reaching `targetPos`.
  void GetNextWaypoint();
  virtual void EndInPath();
  // Now and then shows one of the guest's wait balloons while it stands in line.
  Routine WaitBalloon();

  Ref<Guest> _guest;

 private:
  virtual Waypoints InPath() const = 0;
  virtual float Spacing() const = 0;
  Vec3 GetTargetPos();

  // As of the last target.
  int _place = 0;
  Vec3 _heading = kForward;
  // Degrees a second.
  float _turnSpeed = 720;
};
