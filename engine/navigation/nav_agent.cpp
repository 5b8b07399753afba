/*
 * Keeps an object on the navigation mesh and walks it along a list of corners towards its
 * destination. The public calls that depend on the mesh first catch up with it, because a new mesh
 * version makes the stored spot and path useless. Planning turns the destination into corners and
 * a status, and Advance spends a time step on stepping aside and then walking those corners.
 * Changes of position end in Place, which records where the object was put, so that a move made by
 * other code can be told apart from the agent's own.
 */
#include "engine/navigation/nav_agent.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

namespace {

constexpr float kSnapRange = 3;
constexpr float kRescueRange = 60;
constexpr float kCloseEnough = 0.02f;
constexpr float kStandingPushSpeed = 1.5f;
// The share of its speed that a walker spends on stepping aside.
constexpr float kSidestep = 0.7f;
// Walkers look this many radii around them; within this distance of their goal they stop stepping aside.
constexpr float kWalkingBerth = 2.2f;
constexpr float kFinalApproach = 1;

}  // namespace

void NavAgent::Declare(Fields& f) {
  f("speed", speed);
  f("turnSpeed", turnSpeed);
  f("reach", reach);
  f("radius", radius);
  f("givesWay", givesWay);
}

void NavAgent::OnEnable() {
  Navigation::Get()._agents.Join(*this, _seat);
  // Mesh versions start at 0 and only grow, so -1 matches none and forces a fresh lookup.
  _meshVersion = -1;
  CatchUpWithWorld();
}

void NavAgent::OnDisable() {
  Navigation::Get()._agents.Leave(_seat);
  _spot.reset();
  ClearDestination();
}

bool NavAgent::IsOnMesh() {
  CatchUpWithWorld();
  return _spot.has_value();
}

void NavAgent::SetDestination(Vec3 destination) {
  CatchUpWithWorld();
  _destination = destination;
  Plan();
}

void NavAgent::ClearDestination() {
  _destination.reset();
  _corners.clear();
  _status = Status::Idle;
}

NavAgent::Status NavAgent::GetStatus() {
  CatchUpWithWorld();
  return _status;
}

float NavAgent::RemainingDistance() {
  // GetStatus comes first because it may plan again, which replaces the corners summed below.
  if (GetStatus() == Status::NoPath) return std::numeric_limits<float>::infinity();
  float distance = 0;
  for (size_t i = 0; i < _corners.size(); ++i)
    distance += glm::distance(i ? _corners[i - 1] : _spot->point, _corners[i]);
  return distance;
}

void NavAgent::Move(Vec3 displacement) {
  if (!IsOnMesh()) return;
  Place(Navigation::Get().Mesh().Slide(*_spot, _spot->point + OnFloor(displacement)));
  // The old corners started from the old spot, so a walker needs a new path after being shoved.
  if (_status == Status::Walking) Plan();
}

void NavAgent::CatchUpWithWorld() {
  if (!IsLive()) return;
  const NavMesh& mesh = Navigation::Get().Mesh();
  const Vec3 position = Owner().Position();
  // Differs from what Place last recorded only if something else moved the object.
  const bool wasMoved = position != _placedAt;
  if (std::exchange(_meshVersion, mesh.Version()) == mesh.Version() && !wasMoved) return;

  // The long rescue range is for an agent that stood on the mesh and lost its floor to a change.
  // One that was put far from the mesh by hand stays off it.
  const bool mayBeBuiltOver = _spot && !wasMoved;
  _placedAt = position;
  _spot = mesh.Nearest(OnFloor(position), kSnapRange);
  if (!_spot && mayBeBuiltOver) _spot = mesh.Nearest(OnFloor(position), kRescueRange);
  if (_spot) Place(*_spot);
  // An agent that has arrived does not set off again just because the mesh changed, only if it was
  // moved away.
  if (_destination && (_status != Status::Arrived || wasMoved)) Plan();
}

void NavAgent::Plan() {
  _corners.clear();
  _status = Status::NoPath;
  if (!_spot) return;

  const NavMesh& mesh = Navigation::Get().Mesh();
  const Vec2 wanted = OnFloor(*_destination);
  // Decides how far from the destination the path may end. A point inside an obstacle has no mesh
  // within 0.02, so anywhere within `reach` will do. A point on open floor has to be met almost
  // exactly, or the agent would stop on the near side of a wall and count as arrived.
  const bool isFreeFloor = mesh.Nearest(wanted, kCloseEnough).has_value();
  const std::optional<NavSpot> end =
      mesh.NearestReachable(*_spot, wanted, isFreeFloor ? kCloseEnough : reach);
  if (end && mesh.FindPath(*_spot, *end, _corners))
    _status = _corners.empty() ? Status::Arrived : Status::Walking;
}

void NavAgent::Advance(float delta) {
  if (!_spot) return;
  const NavMesh& mesh = Navigation::Get().Mesh();
  if (_status != Status::Walking) {
    // A zero heading selects the standing mode of Crowding, where the push may go in any
    // direction.
    const Vec2 push = Crowding({});
    if (push != Vec2{}) Place(mesh.Slide(*_spot, _spot->point + push * kStandingPushSpeed * delta));
    return;
  }

  // Only ever sideways, and only while the next corner stays in sight, so it cannot keep anyone from
  // arriving.
  const Vec2 ahead = _corners.front() - _spot->point;
  // Fades the influence of others near the next corner, not just near the goal: full from 1.5
  // away, half at 1, none at 0.5 or less.
  const float care = Saturate(glm::length(ahead) / kFinalApproach - 0.5f);
  const Vec2 push = Crowding(Normalized(ahead)) * care;
  if (push != Vec2{}) {
    const NavSpot aside = mesh.Slide(*_spot, _spot->point + push * speed * kSidestep * delta);
    // Only the spot changes here. Walk starts from it and places the object once for both
    // movements.
    if (mesh.IsInSight(aside, _corners.front())) _spot = aside;
  }
  Walk(speed * Lerp(1.0f, Pace(Normalized(ahead)), care) * delta, delta);
}

void NavAgent::Walk(float distance, float delta) {
  const NavMesh& mesh = Navigation::Get().Mesh();
  NavSpot at = *_spot;
  // One step can pass several corners. With 0.5 to go and a corner 0.3 away, it takes the corner,
  // removes it and spends the remaining 0.2 towards the next. A corner met with nothing to spare
  // stays until the following call.
  while (distance > 0 && !_corners.empty()) {
    const Vec2 ahead = _corners.front() - at.point;
    const float step = glm::min(distance, glm::length(ahead));
    const Vec2 goal = step < distance ? _corners.front() : at.point + Normalized(ahead) * step;
    at = mesh.Slide(at, goal);
    // A path that runs exactly along an edge can slip into the polygon beside it.
    if (glm::distance(at.point, goal) > kCloseEnough)
      at = mesh.NearestReachable(at, goal, kSnapRange).value_or(at);
    if (step < distance) _corners.erase(_corners.begin());
    distance -= step;
  }

  // Must be taken before Place overwrites _placedAt. It includes the step aside, so the object
  // turns towards its real movement.
  const Vec3 travelled = InWorld(at.point) - Flat(_placedAt);
  Place(at);
  if (Normalized(travelled) != Vec3{})
    Owner().SetRotation(TurnTowards(Owner().Rotation(), Facing(travelled), turnSpeed * delta));
  if (_corners.empty()) _status = Status::Arrived;
}

void NavAgent::ForEachOther(auto visit) const {
  Navigation& navigation = Navigation::Get();
  navigation._agents.ForEach([&](const NavAgent& other) {
    if (&other != this && other._spot) visit(other._spot->point, other.radius);
  });
  navigation._bodies.ForEach([&](const NavBody& body) {
    // An object may carry a body as well as this agent, and must not be crowded by itself.
    if (&body.Owner() != &Owner()) visit(OnFloor(body.Owner().Position()), body.radius);
  });
}

float PaceBehind(Vec2 toOther, Vec2 heading, float contact) {
  constexpr float kLeastPace = 0.5f;
  const float distance = glm::length(toOther);
  // In the way means within 60 degrees of the heading, which has to be of unit length, and nearer
  // than 1.25 times contact. For a contact of 0.9, slowing starts at 1.125 and reaches the least
  // pace of a half at 0.9.
  const bool isInTheWay = glm::dot(toOther, heading) > distance / 2 && distance < contact * 1.25f;
  return isInTheWay ? glm::max(kLeastPace, (distance - contact * 0.75f) / (contact / 2)) : 1;
}

float NavAgent::Pace(Vec2 heading) const {
  if (!givesWay) return 1;
  float pace = 1;
  ForEachOther([&](Vec2 other, float otherRadius) {
    // The slowest pace wins; several walkers ahead do not add up.
    pace = std::min(pace, PaceBehind(other - _spot->point, heading, radius + otherRadius));
  });
  return pace;
}

// Which way the others push it, 0 to 1 long. A walker is pushed only across its heading.
Vec2 NavAgent::Crowding(Vec2 heading) const {
  if (!givesWay) return {};
  const bool isWalking = heading != Vec2{};
  const Vec2 right(heading.y, -heading.x);
  Vec2 push{};
  const auto keepFrom = [&](Vec2 other, float otherRadius) {
    const Vec2 away = _spot->point - other;
    const float berth = (radius + otherRadius) * (isWalking ? kWalkingBerth : 1);
    // Grows from 0 at the berth to 1 at half of it. Two walkers of radius 0.45 have a berth of
    // 1.98, so the push starts there and is full at 0.99.
    const float urge = Saturate(2 * (1 - glm::length(away) / berth));
    if (urge == 0) return;
    if (isWalking) {
      constexpr float kKeepRight = 0.05f;  // Settles which way two who meet head-on will pass.
      // Pushes left only if the other is clearly to the right. Two who meet head-on therefore both
      // go to their own right and pass.
      push += right * (glm::dot(away, right) < -kKeepRight ? -urge : urge);
    } else {
      const Vec2 direction = Normalized(away);
      push += (direction == Vec2{} ? Vec2(1, 0) : direction) * urge;
    }
  };
  ForEachOther(keepFrom);
  // Capped so that a crowd pushes no harder than one close neighbour.
  return glm::length(push) > 1 ? Normalized(push) : push;
}

void NavAgent::Place(const NavSpot& spot) {
  _spot = spot;
  Owner().SetPosition(InWorld(spot.point));
  // Read back rather than computed, so that CatchUpWithWorld compares like with like even if the
  // object rounds what it stores.
  _placedAt = Owner().Position();
}
