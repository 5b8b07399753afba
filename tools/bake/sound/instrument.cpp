/*
 * Synthesises one note as samples: a sum of fading sine waves, plus noise filtered around the
 * pitch, under a gate that opens and closes it. The constructor reads the options once, and Play
 * changes nothing in the instrument, so equal arguments give equal samples.
 */
#include "tools/bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/bake/sound/synthesizer.h"

namespace {
constexpr double kTurn = 2 * std::numbers::pi;
// Two filters pass less of the noise than one; this keeps its loudness at the note.
constexpr double kSecondFilterGain = std::numbers::sqrt2;
}  // namespace

Instrument::Instrument(Arguments& options)
    : _partials(options.Option("partials").value_or(Value{{1}}).numbers),
      _ratios(options.Option("ratios").value_or(Value{}).numbers),
      _attack(options.Number("attack", 0.004f)),
      _decay(options.Number("decay", 0.3f)),
      _damping(options.Number("damping", 0.6f)),
      _release(options.Number("release", 0.05f)),
      _bend(options.Number("bend", 0)),
      _noise(options.Number("noise", 0)),
      _volume(options.Number("volume", 1)) {
  // Play divides by these three. Ratios that are missing are then filled up by position, so three
  // partials without ratios get 1, 2 and 3.
  if (std::min({_attack, _decay, _release}) <= 0)
    throw RecipeError("attack, decay and release must be above 0");
  while (_ratios.size() < _partials.size()) _ratios.push_back(_ratios.size() + 1.0f);
}

std::vector<float> Instrument::Play(float frequency, float seconds, unsigned seed) const {
  std::vector<float> samples(static_cast<size_t>((seconds + _release) * kSampleRate));
  // The generator treats seed 0 like seed 1; adding 1 keeps these two apart.
  std::minstd_rand hiss(seed + 1);
  double phase = 0, low = 0, band = 0, lower = 0, narrower = 0;
  for (size_t n = 0; n < samples.size(); ++n) {
    const double time = static_cast<double>(n) / kSampleRate;
    // The bend is in semitones and is complete when the release starts: 12 ends at twice the
    // frequency.
    const double pitch = frequency * std::exp2(_bend / 12 * std::min(time / seconds, 1.0));
    // Adding up the phase keeps the wave continuous while the pitch moves.
    phase += kTurn * pitch / kSampleRate;

    double sound = 0;
    // Stops at the first partial that reaches half the sample rate, since it would fold back as a
    // false tone. Those listed after it are dropped too.
    for (size_t k = 0; k < _partials.size() && pitch * _ratios[k] < kSampleRate / 2.0; ++k) {
      // Later partials fade faster: with a damping of 0.6 the third fades 2.2 times as fast as the
      // first.
      sound += _partials[k] * std::sin(phase * _ratios[k]) * std::exp(-time / _decay * (1 + _damping * k));
    }
    if (_noise > 0) {  // Two state-variable filters keep the band around the note, and the hiss above it low.
      const double tuning = std::min(kTurn * pitch / kSampleRate, 1.0);
      low += tuning * band;
      band += tuning * (2.0 * hiss() / std::minstd_rand::max() - 1 - low - band);
      lower += tuning * narrower;
      narrower += tuning * (band - lower - narrower);
      sound += _noise * kSecondFilterGain * narrower / std::sqrt(tuning) * std::exp(-time / _decay);
    }
    // The lowest of the rise, 1 and the fall counts, so a very short note may never open fully.
    // The curve below eases it, and starting and ending near 0 avoids clicks.
    const double gate = std::min({time / _attack, 1.0, (seconds + _release - time) / _release});
    samples[n] = static_cast<float>(sound * gate * gate * (3 - 2 * gate) * _volume);
  }
  return samples;
}
