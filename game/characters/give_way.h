#pragma once

#include "engine/core/math.h"

// How one who stands or walks in line steps along it to let others cross: away from whoever on the mesh is
// about to pass through it, and back once they have gone. It is only seen, so the queue keeps its places.
class GiveWay {
 public:
  // From `at`, in a line that faces `along`: the offset at which it is seen this frame, in the world's axes.
  // The head of a line, with a counter before it, steps only back.
  Vec3 Step(Vec3 at, Vec3 along, float delta, bool isAtHead = false);
  void Reset() { _offset = {}; }

 private:
  Vec3 _offset{};
};
