/*
 * Keeps loaded clips by path in shared entries that count their plays and remember the sources
 * playing them. GetClipInfo loads through Cache, which trims the store before it grows too large;
 * trimming asks every entry whether it is still heard and drops the least played of the silent
 * ones.
 */
#include "app/audio/cache_audio.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Velquin::Core::Audio {
namespace {

constexpr int kLeastCondition = 16;
constexpr int kLeastTarget = 8;

}  // namespace

void ClipInfo::Chain(AudioSource* source) {
  if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
  if (!_clip) return Log::Warning("[ClipInfo - Chain] Linked is null !");
  UpdateChain();
  _chain.emplace_back(source);
  ++_priority;
}

void ClipInfo::UpdateChain() {
  // A source that was destroyed, fell silent or took another clip no longer counts.
  std::erase_if(_chain, [this](const AudioSource* source) {
    return !source || !source->IsPlaying() || source->clip != _clip;
  });
}

bool ClipInfo::HasValidChain() {
  UpdateChain();
  return !_chain.empty();
}

// Resets the entry in place, so anyone still sharing it sees a null clip.
void ClipInfo::Finalized() {
  Assets::Get().Unload<AudioClip>(_path);
  *this = ClipInfo(_path, nullptr);
}

// Small arguments are raised to the floors: 4 and 2 become 16 and 8.
CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(kLeastCondition, autoClearCondition)),
      _autoClearTargetCount(std::max(kLeastTarget, autoClearTargetCount)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool /*preloadData*/) {
  if (_dict.contains(resourcePath)) return true;
  const Asset<AudioClip> clip = Assets::Get().TryLoad<AudioClip>(resourcePath);
  if (!clip) {
    Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
    return false;
  }
  // With 64 and 32, the store is cut to 31 once it holds 63, and the new clip makes 32. Trimming
  // after the load means that a failed load evicts nothing, and trimming before the insertion
  // spares the new entry.
  if (std::ssize(_dict) >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
  _dict.emplace(resourcePath, std::make_shared<ClipInfo>(std::string(resourcePath), clip));
  return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
  if (Cache(resourcePath, preloadData)) return _dict.find(resourcePath)->second;
  Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
  return nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
  // Collected first, since erasing during the walk would invalidate the iterator; the shared
  // pointers also keep each path alive while its entry is erased.
  std::vector<std::shared_ptr<ClipInfo>> idle;
  for (const auto& entry : _dict) {
    if (!entry.second->HasValidChain()) idle.push_back(entry.second);
  }
  std::ranges::sort(idle, {}, &ClipInfo::Priority);
  for (const auto& info : idle) {
    // Sounding clips are never dropped, so the target can be missed: of 10 entries with 4 silent
    // and a target of 5, 6 remain.
    if (std::ssize(_dict) > targetRemaingCount) _dict.erase(info->Path());
  }
}

void CacheAudio::ClearAudio_All() {
  for (const auto& entry : _dict) entry.second->Finalized();
  _dict.clear();
}

}  // namespace Velquin::Core::Audio
