#include "game/stations/pacer.h"

#include <algorithm>

#include "engine/core/time.h"

Pacer Pacer::For(int count, float runTime) {
  constexpr float kLongestInterval = 0.1f;
  return Pacer(count > 0 ? std::min(runTime / static_cast<float>(count), kLongestInterval)
                         : kLongestInterval);
}

// A step that is already due starts no routine: thousands of them may fall into one frame.
Routine Pacer::Pace() {
  if (_elapsed <= interval) return WaitOut();
  _elapsed -= interval;
  return {};
}

Routine Pacer::WaitOut() {
  while (_elapsed <= interval) {
    co_await NextFrame();
    _elapsed += Time::SmoothDelta();
  }
  _elapsed -= interval;
}
