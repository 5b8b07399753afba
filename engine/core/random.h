#pragma once

#include <cstdint>

#include "engine/core/facility.h"

// A small generator that gives the same numbers for the same seed on every machine.
// Whatever is only for the eye keeps one of its own, so that drawing never changes the game.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  // From `min` up to but excluding `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  uint32_t Next();

  uint64_t _state;
};

// The simulation's one source of chance.
class Random : public Facility<Random> {
 public:
  explicit Random(uint64_t seed) : _stream(seed) {}

  static void Seed(uint64_t seed) { Get()._stream = RandomStream(seed); }
  static int Range(int min, int max) { return Get()._stream.Range(min, max); }
  static float Range(float min, float max) { return Get()._stream.Range(min, max); }

 private:
  RandomStream _stream;
};
