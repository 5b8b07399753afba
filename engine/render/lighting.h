#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

// The light of a place. A sunlit floor shows about its own colour when the strengths add up to 1.1.
struct Daylight {
  // Where nothing is drawn.
  Color background = Color::FromHex(0x8fd16a);
  // From above, and from below.
  Color sky = Color::FromHex(0xf5f5ff);
  Color bounce = Color::FromHex(0xfff0de);
  float skyStrength = 0.66f;
  Color sun = Color::FromHex(0xfff8e6);
  float sunStrength = 0.5f;
  // The way the rays travel, in degrees: down from the level, and round from +Z toward +X.
  float sunPitch = 54;
  float sunYaw = 112;

  Vec3 SunDirection() const { return Euler(sunPitch, sunYaw, 0) * kForward; }
};

// Lights the scene while it is enabled; the last to be enabled wins. Its fields are those of Daylight.
class Lighting : public Component {
 public:
  // The default daylight when none is enabled.
  static Daylight Current();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  Daylight daylight;

 private:
  RosterSeat _seat;
};
