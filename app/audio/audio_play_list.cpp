/*
 * Records each play as a source, its clip and an end time, and files the records by key so that
 * plays can be stopped together. Ended records are pruned whenever one is added.
 */
#include "app/audio/audio_play_list.h"

#include <limits>

#include "engine/core/time.h"

namespace Velquin::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _source(&source), _clip(source.clip) {
  // At time 10, a 3-second clip delayed by 0.5 ends at 13.5; a loop never runs out.
  if (_clip)
    _finishAt = source.loop ? std::numeric_limits<float>::max() : Time::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
  return _source && _clip && _source->clip == _clip && _source->IsPlaying() && _finishAt >= Time::Now();
}

void AudioPlayInfo::Stop() const {
  // Keeps an old record from silencing a source that has since taken another clip.
  if (!IsPlaying()) return;
  _source->Stop();
  _source->clip = nullptr;
}

void AudioPlayList::AddPlayDict(Key key, const AudioPlayInfo& info) {
  _dict[key].push_back(info);
  UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
  for (auto& entry : _dict)
    std::erase_if(entry.second, [](const AudioPlayInfo& info) { return !info.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
  for (const auto& entry : _dict) StopAudio_TargetKey(entry.first);
}

void AudioPlayList::StopAudio_TargetKey(Key key) {
  const auto found = _dict.find(key);
  if (found == _dict.end()) return;
  for (const AudioPlayInfo& info : found->second) info.Stop();
  // Empties the list but keeps the key, because StopAudio_All is iterating over the map while it
  // calls this.
  found->second.clear();
}

}  // namespace Velquin::Core::Audio
