#pragma once

#include "engine/routines/routine.h"

// The waits that timed routines share. They are plain values, so there is nothing to cache or collect.
namespace Yielders {

constexpr Wait WaitForSeconds(float seconds) { return Seconds(seconds); }
inline constexpr Wait WaitForEndOfFrame = EndOfFrame();
inline constexpr Wait WaitForFixedUpdate = NextFixedStep();

}  // namespace Yielders
