/*
 * Holds the list of voices and moves them along by unscaled time, one Step at a time. Voices are
 * appended and erased in place, so the list stays in order of age, and an output recognises them
 * by id from one update to the next.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

// At a pitch of 0 or less a voice would never reach its end and never leave the list.
constexpr float kLowestPitch = 0.01f;

constexpr size_t kMostVoices = 128;

// Whether `later` would start with `earlier`, as one sound twice as loud.
bool Doubles(const Voice& later, const Voice& earlier) {
  // A position of 0 means that no Step has moved the earlier voice yet.
  return earlier.position == 0 && earlier.delay == later.delay && earlier.clip == later.clip &&
         earlier.oneShotPitch == later.oneShotPitch && earlier.source.GetId() == later.source.GetId();
}

}  // namespace

float Voice::Pitch() const { return std::max(oneShotPitch.value_or(source->pitch), kLowestPitch); }

void Mixer::Start(Voice voice) {
  const auto doubles = [&voice](const Voice& other) { return Doubles(voice, other); };
  // Only one-shots are dropped; a source's own clip is added even when paused or over the limit.
  if (voice.oneShotPitch &&
      (_isPaused || _voices.size() >= kMostVoices || std::ranges::any_of(_voices, doubles)))
    return;
  // Ids begin at 1, because AudioOutput marks a free channel with 0.
  voice.id = ++_lastId;
  _voices.push_back(std::move(voice));
}

void Mixer::Stop(const AudioSource& source, OneShots oneShots) {
  std::erase_if(_voices, [&source, oneShots](const Voice& voice) {
    return voice.source == &source && (oneShots == OneShots::Stop || !voice.oneShotPitch);
  });
}

void Mixer::Step() {
  if (_isPaused) return;
  // A voice goes a step after its end, so that an output sees even the shortest.
  std::erase_if(_voices, [](const Voice& voice) { return voice.position >= voice.clip->Length(); });
  for (Voice& voice : _voices) {
    if (voice.delay > 0) {
      voice.delay -= Time::UnscaledDelta();
      continue;
    }
    voice.position += Time::UnscaledDelta() * voice.Pitch();
    // Wrapping keeps a loop short of its end, so the erasure above passes it by: 2.1 in a clip of
    // 2 seconds becomes 0.1.
    if (voice.Loops()) voice.position = std::fmod(voice.position, voice.clip->Length());
  }
}
