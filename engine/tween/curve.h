#pragma once

#include <vector>

class Data;

// A number that changes with time along cubic arcs between keys, and holds still beyond the first and last.
//
// As a field it is the name of an ease, or a list of keys: [time, value] or [time, value, slope in, slope
// out].
struct Curve {
  // Which of a key's tangents carry a weight. All weights are a third, so the shape is the same either way.
  enum class WeightedMode { None, In, Out, Both };

  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    WeightedMode weightedMode = WeightedMode::None;
  };

  // From 0 at time 0 to 1 at time 1.
  static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

  // 0 when there are no keys.
  float Evaluate(float time) const;
  void Read(const Data& data);

  // In order of time.
  std::vector<Key> keys;
};
