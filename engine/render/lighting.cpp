/*
 * Enabled lightings sit in a shared roster, and Current reads it anew on each call, so changed
 * fields show without being announced.
 */
#include "engine/render/lighting.h"

#include "engine/assets/fields.h"
#include "engine/render/visuals.h"

Daylight Lighting::Current() {
  Daylight current;
  // Each lighting visited overwrites the one before, so the last in the roster's order is
  // returned.
  Visuals::Get().lightings.ForEach([&current](const Lighting& lighting) { current = lighting.daylight; });
  return current;
}

void Lighting::Declare(Fields& f) {
  f("background", daylight.background);
  f("sky", daylight.sky);
  f("bounce", daylight.bounce);
  f("skyStrength", daylight.skyStrength);
  f("sun", daylight.sun);
  f("sunStrength", daylight.sunStrength);
  f("sunPitch", daylight.sunPitch);
  f("sunYaw", daylight.sunYaw);
}

void Lighting::Validate() const {
  Require(daylight.sunPitch >= 10 && daylight.sunPitch <= 90, "sunPitch must lie between 10 and 90");
}

void Lighting::OnEnable() { Visuals::Get().lightings.Join(*this, _seat); }

void Lighting::OnDisable() { Visuals::Get().lightings.Leave(_seat); }
