#pragma once

#include "engine/core/math.h"

class Finger;

// Steers toward `point` for one frame, around the furniture. True, with the finger lifted, once the barista
// is as near as the floor allows.
bool RideTo(Finger& finger, Vec3 point);

// Whether the barista can get to within `reach` of it.
bool CanRideTo(Vec3 point, float reach);
