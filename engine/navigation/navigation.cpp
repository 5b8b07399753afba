/*
 * Collects the footprints of enabled shape components into one floor plan and has the mesh baked
 * from it when someone asks. Enabling or disabling a component just raises a flag; the next call
 * to Mesh() clears the plan's lists, lets the components add their own kind of footprint and
 * updates the mesh. Several changes between two questions therefore cost one update.
 */
#include "engine/navigation/navigation.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"

namespace {

// Climbs to the root and adds up the local offsets, each turned by its parent's rotation but not
// multiplied by scale.
Vec3 UnscaledPosition(const Object& object) {
  const Object* parent = object.Parent();
  return parent ? UnscaledPosition(*parent) + parent->Rotation() * object.LocalPosition()
                : object.LocalPosition();
}

Footprint Place(const NavShape& shape, const Object& object) {
  const Vec3 center = UnscaledPosition(object) + object.Rotation() * InWorld(shape.center);
  // A tilted object's right axis gets shorter when flattened, so it is brought back to length 1.
  // The footprint takes half the size, as it reaches both ways from its center.
  return {OnFloor(center), Normalized(OnFloor(object.Right())), shape.size / 2.0f, shape.radius};
}

}  // namespace

void NavShape::Declare(Fields& f) {
  f("center", center);
  f("size", size);
  f("radius", radius);
}

void NavShapes::OnEnable() {
  Navigation::Get()._shapes.Join(*this, _seat);
  Navigation::Get()._hasPlanChanged = true;
}

void NavShapes::OnDisable() {
  Navigation::Get()._shapes.Leave(_seat);
  Navigation::Get()._hasPlanChanged = true;
}

void NavSurface::Declare(Fields& f) {
  f("shapes", _shapes);
  f("clearance", _clearance);
}

void NavSurface::AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const {
  plan.floors.insert(plan.floors.end(), footprints.begin(), footprints.end());
  // The plan has room for one clearance, so the surface visited last decides it.
  plan.clearance = _clearance;
}

void NavObstacle::Declare(Fields& f) { f("shapes", _shapes); }

void NavObstacle::AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const {
  plan.obstacles.insert(plan.obstacles.end(), footprints.begin(), footprints.end());
}

void NavAvoided::Declare(Fields& f) { f("shapes", _shapes); }

void NavAvoided::AddTo(FloorPlan& plan, std::span<const Footprint> footprints) const {
  plan.avoided.insert(plan.avoided.end(), footprints.begin(), footprints.end());
}

void NavBody::Declare(Fields& f) { f("radius", radius); }

void NavBody::OnEnable() { Navigation::Get()._bodies.Join(*this, _seat); }

void NavBody::OnDisable() { Navigation::Get()._bodies.Leave(_seat); }

const NavMesh& Navigation::Mesh() {
  // Reading the flag also lowers it, so the plan is rebuilt once per batch of changes.
  if (!std::exchange(_hasPlanChanged, false)) return _mesh;
  _plan.floors.clear();
  _plan.obstacles.clear();
  _plan.avoided.clear();
  std::vector<Footprint> footprints;
  _shapes.ForEach([&](const NavShapes& component) {
    footprints.clear();
    for (const NavShape& shape : component._shapes) footprints.push_back(Place(shape, component.Owner()));
    component.AddTo(_plan, footprints);
  });
  _mesh.Update(_plan);
  return _mesh;
}

std::optional<Vec3> Navigation::NearestEdge(Vec3 position) {
  const std::optional<Vec2> edge = Mesh().NearestEdge(OnFloor(position));
  return edge ? std::optional(InWorld(*edge)) : std::nullopt;
}

void Navigation::Step() {
  // Agents catch up even while time stands still, and before any of them advances.
  _agents.ForEach([](NavAgent& agent) { agent.CatchUpWithWorld(); });
  if (Time::Delta() > 0) _agents.ForEach([](NavAgent& agent) { agent.Advance(Time::Delta()); });
}
