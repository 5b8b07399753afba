/*
 * Works out where a guest in line should stand and walks it there. WaveStart sets the first
 * target, Advance covers one frame's way toward it, and GetNextWaypoint then chooses between the
 * next corner, a place further up and the end of the path. Subclasses supply the path and the
 * spacing. The guest's wavepointIndex records the last corner passed, while _place holds the place
 * that the present target was made for.
 */
#include "game/characters/queue_follower.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "foundation/util/my_math.h"
#include "foundation/util/yielders.h"
#include "game/characters/guest.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/show_only.h"

namespace {

constexpr float kReachedDistance = 0.1f;

// Zero for a diagonal stretch.
Vec3 AxisOf(Vec3 start, Vec3 end) {
  // Differences are rounded, so a stretch may be slightly askew: from (0, 0, 5) to (0.3, 0, 0)
  // still counts as running along the forward axis.
  if (MyMath::Math::RoundToInt(start.x - end.x) == 0) return kForward;
  return MyMath::Math::RoundToInt(start.z - end.z) == 0 ? kRight : Vec3{};
}

}  // namespace

std::optional<Vec3> QueueTarget(Waypoints path, float spacing, int place, int reached) {
  for (int last = static_cast<int>(path.size()) - 1; last >= 1; --last) {
    const Vec3 start = path[last - 1]->Position();
    const Vec3 end = path[last]->Position();
    const Vec3 axis = AxisOf(start, end);
    if (axis == Vec3{}) continue;
    const float span = glm::dot(start - end, axis);
    const float back = spacing * static_cast<float>(place);
    if (back < std::abs(span)) {
      // The sign of span points from the end back to the start, so the slot lies on the stretch. A
      // guest with corners still ahead goes to the next one first.
      return reached + 1 >= last ? end + axis * std::copysign(back, span) : path[reached + 1]->Position();
    }
    // Takes off the places that this stretch holds. With a spacing of 1.2 and a stretch of 5,
    // place 4 stands 4.8 from the end; place 5 does not fit, becomes 5 - 4 = 1 and stands 1.2
    // before the corner. The spacing must be above 0.
    place -= MyMath::Math::FloorToInt(std::abs(span) / spacing);
  }
  return std::nullopt;
}

void QueueFollower::Declare(Fields& f) {
  f("turnSpeed", _turnSpeed);
  f("radius", radius);
}

void QueueFollower::Validate() const {
  Require(Owner().Find<Guest>(), "needs a customer or a car on its object");
}

void QueueFollower::OnCreate() { _guest = Owner().Find<Guest>(); }

void QueueFollower::OnEnable() {
  inPathEnd = false;
  _place = 0;
  targetPos = Owner().Position();
}

void QueueFollower::WaveStart() {
  HeadFor(GetTargetPos());
  Owner().LookAlong(_heading);
}

bool QueueFollower::IsUnderWay() const {
  return glm::distance(Owner().Position(), targetPos) > kReachedDistance;
}

Vec3 QueueFollower::GetTargetPos() {
  _place = _guest->PlaceInQueue();
  // A negative place is aimed at the head's slot, but _place keeps it, so GetNextWaypoint does not
  // take that guest for the head. If the path is too short, the guest stays where it is.
  return QueueTarget(InPath(), Spacing(), std::max(_place, 0), _guest->wavepointIndex)
      .value_or(Owner().Position());
}

void QueueFollower::HeadFor(Vec3 target) {
  targetPos = target;
  const Vec3 way = Flat(target - Owner().Position());
  // A target this close gives no useful direction, so the old heading stays.
  if (glm::length(way) > kReachedDistance) _heading = way;
}

bool QueueFollower::Advance() {
  const float delta = Time::SmoothDelta();
  const Vec3 position = MoveTowards(Owner().Position(), targetPos, _guest->speed * Pace() * delta);
  const bool isThere = glm::distance(position, targetPos) <= kReachedDistance;
  Owner().SetPosition(isThere ? targetPos : position);
  Owner().SetRotation(TurnTowards(Owner().Rotation(), Facing(_heading), _turnSpeed * delta));
  return isThere;
}

// It falls back behind whoever stands or walks in its way, on the mesh or in line.
float QueueFollower::Pace() const {
  if (radius == 0) return 1;
  const Vec2 at = OnFloor(Owner().Position());
  const Vec2 heading = Normalized(OnFloor(targetPos) - at);
  float pace = 1;
  const auto fallBack = [&](const Object& other, float otherRadius) {
    pace = std::min(pace, PaceBehind(OnFloor(other.Position()) - at, heading, radius + otherRadius));
  };
  Navigation& navigation = Navigation::Get();
  navigation.ForEachAgent([&](const NavAgent& agent) { fallBack(agent.Owner(), agent.radius); });
  navigation.ForEachBody([&](const NavBody& body) {
    // Skips a body that hangs directly under this guest, which would otherwise slow itself down.
    if (body.Owner().Parent() != &Owner()) fallBack(body.Owner(), body.radius);
  });
  return pace;
}

void QueueFollower::GetNextWaypoint() {
  const Waypoints path = InPath();
  int& reached = _guest->wavepointIndex;
  // With 4 waypoints, the last stretch begins once waypoint 2 has been passed.
  const bool isOnLastStretch = reached >= std::ssize(path) - 2;
  if (!isOnLastStretch && glm::distance(path[reached + 1]->Position(), targetPos) <= kReachedDistance) {
    ++reached;
    HeadFor(GetTargetPos());
  } else if (isOnLastStretch && _place == 0) {
    // _place belongs to the target just reached, so a guest that has moved up to the head since
    // then must walk to that slot first.
    EndInPath();
  } else if (_place != _guest->PlaceInQueue()) {
    HeadFor(GetTargetPos());
    HideAll(_guest->waitBalloon);
  }
}

void QueueFollower::EndInPath() {
  inPathEnd = true;
  Owner().LookAlong(_heading);
  _guest->wavepointIndex = 0;
  _guest->FoodOrderSet();
  _guest->Balloon().SetShown(true);
}

Routine QueueFollower::WaitBalloon() {
  constexpr int kChance = 35;
  constexpr float kShownTime = 2;
  const auto& balloons = _guest->waitBalloon;
  // Checked once a round. A round without a balloon still waits out the time for showing one.
  while (!inPathEnd && !IsUnderWay()) {
    co_await Yielders::WaitForSeconds(static_cast<float>(Random::Range(1, 4)));
    if (Random::Range(0, 100) < kChance)
      ShowOnly(balloons, Random::Range(0, static_cast<int>(balloons.size())));
    co_await Yielders::WaitForSeconds(kShownTime);
    HideAll(balloons);
    co_await Yielders::WaitForSeconds(static_cast<float>(Random::Range(1, 3)));
  }
}
