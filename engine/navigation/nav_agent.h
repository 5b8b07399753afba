#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

// The share of its speed that a walker heading along `heading` keeps with another at `toOther` from it, when
// they touch at `contact`: it falls back rather than walk into them, but never stops, so that it still
// arrives.
float PaceBehind(Vec2 toOther, Vec2 heading, float contact);

// Walks its object over the navigation mesh, and turns it the way it goes.
//
// Enabling it, or putting its object somewhere else, snaps it to the mesh if that is near. When it is built
// over it moves to the nearest free spot, and its path is renewed whenever the mesh changes.
class NavAgent : public Component {
 public:
  enum class Status { Idle, Walking, Arrived, NoPath };

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsOnMesh();

  // Finds the path inside this call, so none is ever pending. It ends at the nearest point that can be
  // reached; if that is further than `reach` from the destination, or the destination is free floor that
  // cannot be reached, there is no path and the agent stays. Disabling it forgets the destination.
  void SetDestination(Vec3 destination);
  void ClearDestination();
  std::optional<Vec3> Destination() const { return _destination; }
  Status GetStatus();
  // Along the path to its end; 0 when idle or arrived, and infinite with no path.
  float RemainingDistance();

  // Moves it at once, sliding along walls.
  void Move(Vec3 displacement);

  float speed = 3.5f;
  // Degrees a second.
  float turnSpeed = 720;
  float reach = 2.5f;
  // Agents keep their radii apart as far as that does not hold them up.
  float radius = 0.45f;
  // Off for one that others step around, but that is never pushed itself.
  bool givesWay = true;

 private:
  friend class Navigation;

  void CatchUpWithWorld();
  void Plan();
  void Advance(float delta);
  void Walk(float distance, float delta);
  void ForEachOther(auto visit) const;
  float Pace(Vec2 heading) const;
  Vec2 Crowding(Vec2 heading) const;
  void Place(const NavSpot& spot);

  RosterSeat _seat;
  std::optional<NavSpot> _spot;
  Vec3 _placedAt{};
  int _meshVersion = -1;
  std::optional<Vec3> _destination;
  Status _status = Status::Idle;
  std::vector<Vec2> _corners;
};
