#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/facility.h"

// One clip being played.
struct Voice {
  float Pitch() const;
  bool Loops() const { return !oneShotPitch && source->loop; }

  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  float delay = 0;
  float volumeScale = 1;
  std::optional<float> oneShotPitch;
  float position = 0;  // Seconds into the clip.
  uint64_t id = 0;
};

// Keeps what is playing, by the frame's clock alone. An AudioOutput, if there is one, makes it heard.
class Mixer : public Facility<Mixer> {
 public:
  Mixer() = default;

  // Holds every sound where it is, and drops new one-shots. The time scale does neither.
  static bool IsPaused() { return Get()._isPaused; }
  static void SetPaused(bool isPaused) { Get()._isPaused = isPaused; }

  // The engine's side

  enum class OneShots { Keep, Stop };

  void Start(Voice voice);
  void Stop(const AudioSource& source, OneShots oneShots);
  void Step();
  // Oldest first.
  std::span<const Voice> Voices() const { return _voices; }

  Ref<AudioListener> listener;

 private:
  std::vector<Voice> _voices;
  uint64_t _lastId = 0;
  bool _isPaused = false;
};
