#pragma once

#include <cstdint>

#include "engine/core/facility.h"

// The frame's clocks, in seconds. They move only when the engine steps.
class Time : public Facility<Time> {
 public:
  // After a stall the game sees one frame of this length.
  static constexpr float kLongestDelta = 1.0f / 3;
  static constexpr float kFixedDelta = 0.02f;

  // Game time, which follows the scale. It is 0 in the first frame.
  static double Now() { return Get()._now; }
  static float Delta() { return Get()._delta; }
  // Delta, averaged over the last few frames.
  static float SmoothDelta() { return Get()._smoothDelta; }

  static double UnscaledNow() { return Get()._unscaledNow; }
  static float UnscaledDelta() { return Get()._unscaledDelta; }

  // Since the start, stalls included.
  static double RealNow() { return Get()._realNow; }

  // Counts from 1; it is 0 while the first scene loads.
  static int64_t Frame() { return Get()._frame; }

  // Takes effect from the next frame; 0 freezes game time.
  static float Scale() { return Get()._scale; }
  static void SetScale(float scale) { Get()._scale = scale; }

  void BeginFrame(double realDelta);
  // True once for each fixed step that is due.
  bool TakeFixedStep();

 private:
  double _now = 0;
  double _unscaledNow = 0;
  double _realNow = 0;
  double _fixedNow = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _smoothDelta = 0;
  float _unscaledSmoothDelta = 0;
  float _scale = 1;
  int64_t _frame = 0;
};
