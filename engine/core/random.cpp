/*
 * Turns each step of a 64-bit state into a 32-bit draw and scales that to the range asked for.
 */
#include "engine/core/random.h"

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // With a span of 6, a draw of 0x80000000 gives min + 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) {
  return static_cast<float>(min + (double{max} - min) * (Next() / double{UINT32_MAX}));
}

// SplitMix64.
uint32_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}
