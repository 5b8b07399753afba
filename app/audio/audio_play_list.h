#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Velquin::Core::Audio {

// One play of one clip. The default stands for nothing played.
class AudioPlayInfo {
 public:
  AudioPlayInfo() = default;
  // Of what `source` has just been told to play after `delay` seconds.
  AudioPlayInfo(AudioSource& source, float delay);

  AudioSource* Source() const { return _source; }
  // False once its time is over, or its source has stopped or taken another clip.
  bool IsPlaying() const;
  // Also takes the clip off the source.
  void Stop() const;

 private:
  Ref<AudioSource> _source;
  Asset<AudioClip> _clip;
  double _finishAt = 0;  // Game time.
};

// What is playing, by whatever address it was filed under.
class AudioPlayList {
 public:
  using Key = const void*;

  void AddPlayDict(Key key, const AudioPlayInfo& info);
  // Forgets what has ended.
  void UpdatePlayDict();
  void StopAudio_All();
  void StopAudio_TargetKey(Key key);

 private:
  std::map<Key, std::vector<AudioPlayInfo>> _dict;
};

}  // namespace Velquin::Core::Audio
