/*
 * Steers the barista toward a point by turning a path over the navigation mesh into one frame of
 * finger input. Both functions rest on the same search, made afresh from where the barista stands,
 * so no route is kept between calls. RideTo follows the corners found and is called frame after
 * frame until it gives true, while CanRideTo only asks whether there are any.
 */
#include "tools/playtest/rider.h"

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "game/characters/player.h"
#include "game/stations/cafe.h"
#include "tools/playtest/finger.h"

namespace {

constexpr float kArrived = 0.3f;
constexpr float kBrakingFrames = 3;

std::vector<Vec2> WayTo(Vec3 point, float reach) {
  const NavMesh& mesh = Navigation::Get().Mesh();
  const std::optional<NavSpot> from = mesh.Nearest(OnFloor(Barista().Owner().Position()), 1);
  const std::optional<NavSpot> to = from ? mesh.NearestReachable(*from, OnFloor(point), reach) : std::nullopt;
  std::vector<Vec2> corners;
  // A player walks straight over money on the floor, round which guests and workers go.
  if (to && mesh.FindPath(*from, *to, corners, false) && corners.empty()) corners.push_back(to->point);
  return corners;
}

}  // namespace

bool RideTo(Finger& finger, Vec3 point) {
  const Vec2 here = OnFloor(Barista().Owner().Position());
  const std::vector<Vec2> way = WayTo(point, 4);
  // Having no way at all also gives true, so a caller that must tell that from arriving asks
  // CanRideTo.
  if (way.empty() || glm::distance(here, way.back()) < kArrived) {
    finger.Lift();
    return true;
  }
  // A first corner nearer than 0.15 is passed over for the next, or the steering would hang on a
  // point already reached.
  const Vec2 corner = way.size() > 1 && glm::distance(here, way[0]) < kArrived / 2 ? way[1] : way[0];
  // The way covered in three frames: 0.3 at a speed of 6 and 60 frames a second. Nearer than that
  // the push weakens in proportion, but not below 0.3, so the barista keeps moving.
  const float brakingDistance = Barista().MoveSpeed() * Time::UnscaledDelta() * kBrakingFrames;
  finger.Steer(InWorld(Normalized(corner - here)) *
               glm::clamp(glm::distance(here, way.back()) / brakingDistance, 0.3f, 1.0f));
  return false;
}

bool CanRideTo(Vec3 point, float reach) { return !WayTo(point, reach).empty(); }
