/*
 * Turns a parsed recipe into mono samples and packs samples as a WAV. The statements run in order
 * through one Performance, which keeps the instruments, the mix settings and a single buffer that
 * the notes are added to. A line uses the tempo and the instrument as they stand when it runs, so
 * both have to be set above it. Echo, loop and peak are applied only in Finish, once the last note
 * is in.
 */
#include "tools/bake/sound/synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

#include "tools/bake/sound/instrument.h"

namespace {

// "C4", "F#3", "Bb5".
float Frequency(std::string_view note) {
  // The place in the string is the count of semitones above C: C is 0, E 4, F 5, B 11.
  const size_t letter =
      note.size() >= 2 ? std::string_view("C D EF G A B").find(note[0]) : std::string_view::npos;
  const int accidental = note.size() == 3 ? (note[1] == '#') - (note[1] == 'b') : 0;
  // Three characters without "#" or "b" in the middle leave the accidental at 0 and fail here on
  // their length.
  if (letter == std::string_view::npos || note.size() != 2u + (accidental != 0) ||
      !std::isdigit(note.back())) {
    throw RecipeError(fmt::format("\"{}\" is not a note", note));
  }
  // "C4" gives 0 - 9 = -9 semitones, about 261.6 Hz; "Bb5" gives 11 - 1 - 9 + 12 = 13, about 932
  // Hz.
  const int fromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
  return 440 * std::exp2(fromA4 / 12.0f);
}

class Performance {
 public:
  void Run(const Statement& statement) {
    Arguments arguments(statement, _variables);
    if (statement.verb == "mix") {
      _secondsPerBeat = 60 / arguments.Number("tempo", 60);
      // A later "mix" without a peak keeps the earlier one, while the other settings fall back to
      // their defaults.
      _peak = arguments.Number("peak", _peak);
      _echo = arguments.Number("echo", 0);
      _loopBeats = arguments.Number("loop", 0);
    } else if (statement.verb == "instrument") {
      const std::string name = arguments.NextWord();
      _instruments.insert_or_assign(name, Instrument(arguments));
    } else if (const auto found = _instruments.find(statement.verb); found != _instruments.end()) {
      PlayLine(found->second, arguments);
    } else {
      throw RecipeError(fmt::format("there is no instrument \"{}\"", statement.verb));
    }
    arguments.RejectUnread();
  }

  std::vector<float> Finish() {
    // The echo comes before the wrap, so that its tail is folded into the loop too, and the
    // scaling comes last, since both change the loudest sample.
    if (_echo > 0) AddEcho();
    if (_loopBeats > 0) WrapAround(SampleAt(_loopBeats));
    float loudest = 0;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw RecipeError("the recipe is silent");
    for (float& sample : _samples) sample *= _peak / loudest;
    return _samples;
  }

 private:
  size_t SampleAt(float beat) const {
    // In double, because a float can't tell all whole samples apart beyond 2^24, less than nine
    // minutes of sound.
    return static_cast<size_t>(std::max(0.0, double{beat} * _secondsPerBeat * kSampleRate));
  }

  // One word a step: a note or chord, "-" to hold it, "." to rest, and "|", which only helps the eye.
  void PlayLine(const Instrument& instrument, Arguments& arguments) {
    std::vector<std::string> steps;
    while (arguments.HasNext()) steps.push_back(arguments.NextWord());
    // Bars go before the steps are counted, as they take no time.
    std::erase(steps, "|");
    const float step = arguments.Number("step", 1), swing = arguments.Number("swing", 0);
    const float start = arguments.Number("at", 0), volume = arguments.Number("volume", 1);
    const auto count = static_cast<size_t>(arguments.Number("times", 1)) * steps.size();

    for (size_t i = 0; i < count; ++i) {
      const std::string& chord = steps[i % steps.size()];
      if (chord == "-" || chord == ".") continue;
      // The count runs on into the next repeat, so a "-" that opens the pattern lengthens the last
      // note of the pass before.
      size_t held = 1;
      while (i + held < count && steps[(i + held) % steps.size()] == "-") ++held;
      for (const auto note : std::views::split(chord, '+')) {
        const float frequency = Frequency({note.begin(), note.end()});
        // Swing delays the odd steps: with a step of 0.5 and a swing of 0.2, step 1 starts at beat
        // 0.6 instead of 0.5.
        Add(instrument.Play(frequency, held * step * _secondsPerBeat, _notes++),
            SampleAt(start + (i + swing * (i % 2)) * step), volume);
      }
    }
  }

  void Add(const std::vector<float>& sound, size_t at, float volume) {
    _samples.resize(std::max(_samples.size(), at + sound.size()));
    for (size_t n = 0; n < sound.size(); ++n) _samples[at + n] += sound[n] * volume;
  }

  // A small room: a few dull echoes of unrelated lengths.
  void AddEcho() {
    constexpr float kTailSeconds = 0.9f, kFeedback = 0.68f, kBrightness = 0.35f;
    _samples.resize(_samples.size() + static_cast<size_t>(kTailSeconds * kSampleRate));
    // A copy, so that no delay line is fed with the echo of another.
    const std::vector<float> dry = _samples;
    for (const size_t delay : {1187, 1433, 1777, 2099}) {
      std::vector<float> line(delay);
      float dulled = 0;
      for (size_t n = 0; n < dry.size(); ++n) {
        // The slot still holds what was written `delay` samples ago, so it must be read before it
        // is overwritten.
        dulled += (line[n % delay] - dulled) * kBrightness;
        line[n % delay] = dry[n] + dulled * kFeedback;
        _samples[n] += dulled * _echo / 4;
      }
    }
  }

  // What rings past the end is heard at the start, so the seam cannot click.
  void WrapAround(size_t length) {
    for (size_t n = length; n < _samples.size(); ++n) _samples[n % length] += _samples[n];
    _samples.resize(length);
  }

  Variables _variables;
  std::map<std::string, Instrument> _instruments;
  std::vector<float> _samples;
  float _secondsPerBeat = 1;
  float _peak = 0.5f;
  float _echo = 0;
  float _loopBeats = 0;
  unsigned _notes = 0;
};

// Low byte first. A negative sample wraps around on its way to size_t, which leaves its low two
// bytes right: -1 becomes FF FF.
std::string LittleEndian(size_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
  return out;
}

}  // namespace

std::vector<float> Synthesize(const std::vector<Statement>& recipe) {
  Performance performance;
  for (const Statement& statement : recipe) At(statement, [&] { performance.Run(statement); });
  return performance.Finish();
}

std::string ToWav(const std::vector<float>& samples) {
  std::string data;
  for (const float sample : samples)
    data += LittleEndian(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), 2);
  const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
  const std::string body =
      "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" + LittleEndian(data.size(), 4) + data;
  // The size leaves out "RIFF" and itself.
  return "RIFF" + LittleEndian(body.size(), 4) + body;
}
