#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/floor_plan.h"

class dtNavMesh;
class dtNavMeshQuery;

// A point on the mesh. It is valid until the mesh's version changes.
struct NavSpot {
  unsigned polygon = 0;
  Vec2 point{};
};

// The walkable part of a floor plan, and the questions that can be asked of it. Points are world X and Z.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();

  // Bakes again the tiles in which `plan` differs from the last.
  void Update(const FloorPlan& plan);
  int Version() const { return _version; }

  std::optional<NavSpot> Nearest(Vec2 point, float range) const;
  // The nearest of those that can be walked to from `from`.
  std::optional<NavSpot> NearestReachable(const NavSpot& from, Vec2 point, float range) const;
  std::optional<Vec2> NearestEdge(Vec2 point) const;

  // The corners of the way, ending with `to`, round avoided floor where there is another way unless it is
  // the way of someone walked by hand. False, and no corners, if the two are not connected.
  bool FindPath(const NavSpot& from, const NavSpot& to, std::vector<Vec2>& corners,
                bool avoidsFloor = true) const;
  bool IsInSight(const NavSpot& from, Vec2 to) const;
  bool IsAvoided(unsigned polygon) const;
  // As far toward `to` as the walls allow, sliding along them.
  NavSpot Slide(const NavSpot& from, Vec2 to) const;

 private:
  NavSpot MoveAlongSurface(const NavSpot& from, Vec2 to) const;
  void Rebake(std::span<const Footprint> changed, const FloorPlan& plan);
  void NumberIslands();
  // In sight, and crossing no avoided floor on the way.
  bool IsClearWay(const NavSpot& from, Vec2 to) const;
  std::optional<NavSpot> NearestOnIsland(Vec2 point, float range, std::optional<unsigned short> island) const;

  std::unique_ptr<dtNavMesh> _mesh;
  std::unique_ptr<dtNavMeshQuery> _query;
  FloorPlan _plan;
  int _version = 0;
};
