#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"

// An asset: a 16-bit PCM WAV file, mono or stereo. Its samples stay on disk until an output wants them.
class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".wav";

  explicit AudioClip(const AssetFile& file);

  // Seconds.
  float Length() const { return static_cast<float>(_size) / static_cast<float>(2 * _channels * _rate); }
  int Channels() const { return _channels; }
  int SamplesPerSecond() const { return _rate; }
  const std::string& Name() const { return _file.name; }

  std::string ReadSamples() const { return _file.ReadBytes().erase(0, _offset).substr(0, _size); }

 private:
  AssetFile _file;
  int _channels = 0;
  int _rate = 0;
  size_t _offset = 0;
  size_t _size = 0;
};
