#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Velquin::Core::Audio {

// A cached clip, how often it was played and where it is playing now.
class ClipInfo {
 public:
  ClipInfo(std::string path, Asset<AudioClip> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

  const std::string& Path() const { return _path; }
  const Asset<AudioClip>& Clip() const { return _clip; }
  uint32_t Priority() const { return _priority; }

  // Counts a play on `source`.
  void Chain(AudioSource* source);
  // Drops the sources that no longer play it.
  void UpdateChain();
  bool HasValidChain();
  // Unloads the clip; the entry is of no use afterwards.
  void Finalized();

 private:
  std::string _path;
  Asset<AudioClip> _clip;
  uint32_t _priority = 0;
  std::vector<Ref<AudioSource>> _chain;
};

// Clips by path. When it is about to hold `autoClearCondition` of them, it forgets the least played of those
// that are silent, down to `autoClearTargetCount`.
class CacheAudio {
 public:
  CacheAudio(int autoClearCondition, int autoClearTargetCount);

  // False when there is no such clip. The output reads samples as it needs them, so `preloadData` is moot.
  bool Cache(std::string_view resourcePath, bool preloadData);
  std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);

  void ClearAudio_BasedOnPriority(int targetRemaingCount);
  void ClearAudio_All();

 private:
  std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
  int _autoClearCondition;
  int _autoClearTargetCount;
};

}  // namespace Velquin::Core::Audio
