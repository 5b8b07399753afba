#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

// A clip that the game began to play.
struct Cue {
  double seconds = 0;  // Into the recording.
  std::string clip;
  float pitch = 1;
  float gain = 1;  // Its source's volume, 0 while muted; distance left out.
};

// What the game played during a run.
struct SoundRecording {
  static constexpr int kRate = AudioOutput::kLoopbackRate;

  std::vector<float> samples;  // Left and right in turn, full scale at 1.
  std::vector<Cue> cues;

  double Seconds() const { return static_cast<double>(samples.size()) / 2 / kRate; }
  // A 32-bit float WAV, so that a mix too loud for 16 bits shows as such, and beside it `path`.cues:
  // one cue a line, its seconds, clip, pitch and gain apart by tabs.
  void Save(const std::string& path) const;
};

// Hears the game through an output of its own, which plays to nobody, on the run's own clock.
class Recorder {
 public:
  // After each step of the engine, of `seconds`.
  void Listen(double seconds);
  SoundRecording Take() { return std::move(_recording); }

 private:
  void NoteNewVoices();

  AudioOutput _output{AudioOutput::Kind::Loopback};
  SoundRecording _recording;
  double _owedFrames = 0;  // A step need not last a whole number of them.
  uint64_t _lastVoice = 0;
};
