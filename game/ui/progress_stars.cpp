/*
 * Flies pooled stars in two legs: a fan around the middle while they grow, then a shrinking flight
 * to the target. The end of the second leg returns the star to the pool.
 */
#include "game/ui/progress_stars.h"

#include <cmath>

#include "engine/ui/image.h"
#include "game/stations/object_pool_manager.h"

namespace {

constexpr float kFanTime = 0.5f;
constexpr float kFanRadius = 120;

}  // namespace

void ProgressStars::Declare(Fields& f) {
  f("startScaleTime", _startScaleTime);
  f("startScaleEaseType", _startScaleEaseType);
  f("startMoveTime", _startMoveTime);
  f("startMoveEaseType", _startMoveEaseType);
}

float ProgressStars::FlightTime() const { return kFanTime + _startMoveTime; }

void ProgressStars::Launch(Vec2 from, Color color, Object& target) {
  Object& star = Pools().PopFromPool(UIEffectType::Star, {});
  // By default the shrinking takes 1 second and the flight 0.8, so a star can come back from the
  // pool with its shrinking unfinished.
  Tween::KillAll(star);
  star.Find<Image>()->color = color;
  star.SetLocalPosition({PlacementOf(Owner()).ToLocal(from), 0});
  star.SetLocalScale({});

  // The root spreads the stars evenly over the disc: a draw of 0.25 gives 60, half the radius,
  // which holds a quarter of the area.
  const float radius = kFanRadius * std::sqrt(_random.Range(0.0f, 1.0f));
  Tween::MoveLocal(star, TurnAbout(kForward, _random.Range(0.0f, 360.0f)) * kRight * radius, kFanTime);
  // The target is looked at only when the fan is over, so it must still exist by then.
  Tween::Scale(star, Vec3(1), kFanTime).OnComplete([this, &star, &target] { FlyHome(star, target); });
}

void ProgressStars::FlyHome(Object& star, const Object& target) const {
  const Vec2 home = PlacementOf(Owner()).ToLocal(PlacementOf(target).ToScreen({}));
  Tween::Scale(star, {}, _startScaleTime).Eased(_startScaleEaseType);
  Tween::MoveLocal(star, {home, 0}, _startMoveTime).Eased(_startMoveEaseType).OnComplete([&star] {
    Pools().PushToPool(UIEffectType::Star, star);
  });
}
