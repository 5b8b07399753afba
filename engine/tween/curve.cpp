/*
 * Evaluates a curve as cubic Hermite arcs between neighbouring keys, and fills the keys from data.
 * A named ease is sampled into keys, so both forms of the field are evaluated alike.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/tween/ease.h"

namespace {

std::vector<Curve::Key> KeysOf(Ease ease) {
  constexpr int kArcs = 32;
  constexpr float kNudge = 1e-3f;
  std::vector<Curve::Key> keys;
  for (int i = 0; i <= kArcs; ++i) {
    const float time = static_cast<float>(i) / kArcs;
    const float before = Saturate(time - kNudge), after = Saturate(time + kNudge);
    // The slope is measured across a small step to either side. At 0 and 1 one side is cut off,
    // hence the division by the real distance.
    const float slope = (Eased(ease, after) - Eased(ease, before)) / (after - before);
    keys.push_back({time, Eased(ease, time), slope, slope});
  }
  return keys;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;

  const float span = next->time - last.time;
  // Tangents are slopes per unit of time, so they are scaled by the span. On the linear curve at
  // 0.25 the blend gives 0.15625 and the tangents add 0.09375, which makes 0.25.
  const float t = (time - last.time) / span, u = 1 - t;
  return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
         span * t * u * (last.outTangent * u - next->inTangent * t);
}

void Curve::Read(const Data& data) {
  if (data.IsText()) {
    Ease ease{};
    ReadField(data, ease);
    keys = KeysOf(ease);
    return;
  }
  keys.clear();
  for (const Data& entry : data.Elements()) {
    std::vector<float> numbers;
    ReadField(entry, numbers);
    if (numbers.size() != 2 && numbers.size() != 4) entry.Fail("expected a list of 2 or 4");
    // Strictly rising times keep the span in Evaluate above zero and its binary search valid.
    if (!keys.empty() && numbers[0] <= keys.back().time)
      entry.Fail("a key must come later than the one before");
    // A key of two numbers gets slopes of 0, so the curve is level there.
    numbers.resize(4);
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
}
