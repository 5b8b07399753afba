#pragma once

#include "engine/routines/routine.h"

// Spaces out the steps of a run. It carries the remainder over, so a run takes the same time at any frame
// rate, and several steps may fall into one long frame.
//
//   Pacer pacer = Pacer::For(count);
//   for (int i = 0; i < count; ++i) {
//     MoveOne();
//     co_await pacer.Pace();
//   }
class Pacer {
 public:
  explicit Pacer(float seconds) : interval(seconds) {}
  // `count` steps in `runTime` seconds, but never more than 0.1 s apart.
  static Pacer For(int count, float runTime = 0.5f);

  Routine Pace();

  // May change during a run.
  float interval;

 private:
  Routine WaitOut();

  float _elapsed = 0;
};
