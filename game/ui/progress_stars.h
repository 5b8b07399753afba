#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

// The stars that burst from something new and fly to the progress bar. Its object fills the screen and is the
// parent of their pool.
class ProgressStars : public Component {
 public:
  // One star, from a point of the screen. They all fan out around its middle first.
  void Launch(Vec2 from, Color color, Object& target);
  // Seconds until a star arrives.
  float FlightTime() const;

  void Declare(Fields& f) override;

 private:
  void FlyHome(Object& star, const Object& target) const;

  float _startScaleTime = 1;
  Ease _startScaleEaseType = Ease::QuartIn;
  float _startMoveTime = 0.8f;
  Ease _startMoveEaseType = Ease::QuadOut;
  RandomStream _random;
};
