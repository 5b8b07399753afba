#pragma once

#include <optional>
#include <vector>

#include "engine/core/facility.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

class NavAgent;

// A shape on the floor, relative to an object's position and yaw. Scale is ignored, so furniture that pops in
// blocks its full size from the start. A circle is a radius and no size.
struct NavShape {
  Vec2 center{};
  Vec2 size{};
  float radius = 0;

  void Declare(Fields& f);
};

// Shapes that count toward the floor plan while the component is enabled. They must not move meanwhile.
class NavShapes : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<NavShape> _shapes;

 private:
  friend class Navigation;
  virtual void AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const = 0;

  RosterSeat _seat;
};

// The floor of one cafe.
class NavSurface : public NavShapes {
 public:
  void Declare(Fields& f) override;

 private:
  void AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const override;

  // How far the middle of a walker stays from walls and furniture.
  float _clearance = 0.375f;
};

// Furniture, a wall or a locked section.
class NavObstacle : public NavShapes {
 public:
  void Declare(Fields& f) override;

 private:
  void AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const override;
};

// Floor that paths go round where they can, such as money on it. Whoever is walked by hand crosses it.
class NavAvoided : public NavShapes {
 public:
  void Declare(Fields& f) override;

 private:
  void AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const override;
};

// One who walks by other means, such as a guest in line. Agents keep their radii apart from it as they do
// from each other, and it never gives way.
class NavBody : public Component {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  float radius = 0.4f;

 private:
  RosterSeat _seat;
};

// Keeps the mesh true to the enabled surfaces and obstacles, and moves the agents. The floor is at height 0.
class Navigation : public Facility<Navigation> {
 public:
  // Always up to date: what has appeared or gone since the last question is baked first.
  const NavMesh& Mesh();
  // The nearest point of the mesh's outline, from inside or outside.
  std::optional<Vec3> NearestEdge(Vec3 position);
  // Every enabled agent, as a const NavAgent&.
  void ForEachAgent(auto visit) { _agents.ForEach(visit); }
  // Every enabled body, as a const NavBody&.
  void ForEachBody(auto visit) { _bodies.ForEach(visit); }

  void Step();

 private:
  friend class NavAgent;
  friend class NavBody;
  friend class NavShapes;

  NavMesh _mesh;
  FloorPlan _plan;
  bool _hasPlanChanged = false;
  Roster<NavShapes> _shapes;
  Roster<NavAgent> _agents;
  Roster<NavBody> _bodies;
};

inline Vec2 OnFloor(Vec3 position) { return {position.x, position.z}; }
inline Vec3 InWorld(Vec2 point) { return {point.x, 0, point.y}; }
