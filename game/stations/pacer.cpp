#include "game/stations/pacer.h"

#include <algorithm>

#include "engine/core/time.h"

Pacer Pacer::For(int count, float runTime) {
  constexpr float kLongestInterval = 0.1f;
  return Pacer(count > 0 ? std::min(runTime / static_cast<float>(count), kLongestInterval)
                         : kLongestInterval);
}

Routine Pacer::Pace() {
  while (_elapsed <= interval) {
    co_await NextFrame();
    _elapsed += Time::SmoothDelta();
  }
  _elapsed -= interval;
}
