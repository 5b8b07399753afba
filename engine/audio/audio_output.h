#pragma once

#include <memory>
#include <span>

// Makes the mixer's voices heard, through OpenAL. Without a sound device it stays silent.
class AudioOutput {
 public:
  // A loopback output is heard only through Render.
  enum class Kind { Speakers, Loopback };
  static constexpr int kLoopbackRate = 44100;

  explicit AudioOutput(Kind kind = Kind::Speakers);
  ~AudioOutput();

  // After each frame and each change of focus. Without focus it is silent and idle.
  void Update();

  // The next samples of a loopback output, left and right in turn, full scale at 1. Silence is exactly 0.
  void Render(std::span<float> samples);

 private:
  class Channels;

  std::unique_ptr<Channels> _channels;
};
