/*
 * Advances the frame's clocks, then hands out the fixed steps that game time has made due.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace {
constexpr float kSmoothing = 0.2f;  // The newest frame's share of the smoothed delta.
}

void Time::BeginFrame(double realDelta) {
  _unscaledDelta = std::clamp(static_cast<float>(realDelta), 0.0f, kLongestDelta);
  _delta = _unscaledDelta * _scale;
  if (++_frame == 1) {
    _unscaledSmoothDelta = _unscaledDelta;
  } else {
    _unscaledSmoothDelta += (_unscaledDelta - _unscaledSmoothDelta) * kSmoothing;
    _now += _delta;
    _unscaledNow += _unscaledDelta;
    _realNow += realDelta;
  }
  _smoothDelta = _unscaledSmoothDelta * _scale;
}

bool Time::TakeFixedStep() {
  // The remainder is carried over: at 0.05 seconds two steps are due, and 0.01 stays for later
  // frames.
  if (_fixedNow + kFixedDelta > _now) return false;
  _fixedNow += kFixedDelta;
  return true;
}
