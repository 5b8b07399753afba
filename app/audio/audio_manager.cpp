/*
 * Plays music through one source and effects through a pool of them. The static calls go through
 * Instance(), which builds the manager on demand. A play by path takes its entry from the clip
 * cache, goes on to the overload for clips and ends in Play, which starts the source and files the
 * play under a key in _playList. Chained then notes the source in the cache entry, which keeps
 * trimming from dropping a clip that still sounds. Music lists run as a named routine that drives
 * the same music source, so PlayBGM stops that routine first.
 */
#include "app/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace Velquin::Core::Audio {
namespace {

constexpr std::string_view kMuteBgmKey = "IsMuteBGM";
constexpr std::string_view kMuteSfxKey = "IsMuteSFX";
constexpr RoutineName kMusicList = "MusicList";
constexpr RoutineName kFollowing = "Following";
constexpr int kMusicPriority = 200;
constexpr float kHighestDoppler = 5;
constexpr float kSamePlace = 1e-5f;

void Start(AudioSource& source, const Asset<AudioClip>& clip, const PlayOptions& options) {
  source.clip = clip;
  source.volume = options.volume;
  source.pitch = options.pitch;
  source.loop = options.loop;
  source.Play(options.delay);
}

// Counts a play, if there was one, in its clip's entry.
AudioPlayInfo Chained(ClipInfo& entry, const AudioPlayInfo& info) {
  // A play that found no free source has none to chain, so it does not raise the clip's priority
  // in the cache.
  if (info.Source()) entry.Chain(info.Source());
  return info;
}

}  // namespace

const PlayOption3D PlayOption3D::Empty;

bool PlayOption3D::ApplyOption(AudioSource* source) const {
  if (!source) return false;
  // This moves the object that carries the source, so a pooled source stays at its last place
  // until the next effect moves it.
  source->Owner().SetPosition(WorldPosition);
  source->spatialBlend = SpatialBlend;
  // Out-of-range values are pulled to the nearest limit: a DopplerLevel of 7 becomes 5, and a
  // Spread of 400 becomes 360.
  source->dopplerLevel = std::clamp(DopplerLevel, 0.0f, kHighestDoppler);
  source->spread = static_cast<float>(std::clamp(Spread, 0, 360));
  source->rolloff = RolloffMode;
  source->minDistance = MinDistance;
  source->maxDistance = MaxDistance;
  return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
  const auto rest = [](const PlayOption3D& o) {
    return std::tie(o.SpatialBlend, o.DopplerLevel, o.Spread, o.RolloffMode, o.MinDistance, o.MaxDistance);
  };
  // Only the position has a tolerance; the other fields must match exactly.
  return glm::distance(WorldPosition, other.WorldPosition) < kSamePlace && rest(*this) == rest(other);
}

// Instance() calls this with the default counts, so a call with other counts has to come before
// anything else that uses the manager.
void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
  Ref<AudioManager>& instance = Shared::Get().instance;
  if (instance) return;
  instance = &Scene::Get().Create("AudioManager").Add<AudioManager>();
  // The cache has no default constructor and stays an empty optional until here, while the static
  // calls dereference it unchecked.
  instance->_cachedAudio.emplace(autoClearCondition, autoClearTargetCount);
  instance->Build(sfxPoolingCount);
}

AudioManager& AudioManager::Instance() {
  Init();
  return *Shared::Get().instance;
}

void AudioManager::Build(int sfxPoolingCount) {
  Scene& scene = Scene::Get();
  _listener = &scene.Create("Listener", &Owner());
  _listener->Add<AudioListener>();

  _bgm = &scene.Create("BGM", &Owner()).Add<AudioSource>();
  _bgm->priority = kMusicPriority;
  // The stored mute is applied while the sources are built, because the setters reach only sources
  // that already exist.
  _bgm->SetMuted(IsMuteBGM());

  Object& pool = scene.Create("SFXPool", &Owner());
  for (int i = 0; i < sfxPoolingCount; ++i) {
    _sfxPool.emplace_back(&scene.Create(fmt::format("SFX_{:02}", i), &pool).Add<AudioSource>());
    _sfxPool.back()->SetMuted(IsMuteSFX());
  }
  // The listener, the music source and the pool all hang beneath this owner, so it is the one
  // object to keep.
  scene.KeepAcrossLoads(Owner());
}

bool AudioManager::IsMuteBGM() { return Preferences::GetInt(kMuteBgmKey) == 1; }
bool AudioManager::IsMuteSFX() { return Preferences::GetInt(kMuteSfxKey) == 1; }

void AudioManager::SetMuteBGM(bool isMuted) {
  // Stored before Instance() is called, so a manager that is first built by that call already
  // reads the new value.
  Preferences::SetInt(kMuteBgmKey, isMuted);
  Instance()._bgm->SetMuted(isMuted);
}

void AudioManager::SetMuteSFX(bool isMuted) {
  Preferences::SetInt(kMuteSfxKey, isMuted);
  for (AudioSource* source : Instance()._sfxPool) source->SetMuted(isMuted);
}

AudioPlayInfo AudioManager::Play(AudioSource& source, const Asset<AudioClip>& clip,
                                 const PlayOptions& options, Key key) {
  Start(source, clip, options);
  // Must follow Start: the record copies the clip and the loop flag from the source.
  AudioPlayInfo info(source, options.delay);
  // Plays without a key are filed under the manager's own address, music and effects alike.
  // Stopping the null key therefore finds nothing; StopAudio_All reaches them.
  _playList.AddPlayDict(key ? key : this, info);
  return info;
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, const PlayOptions& options) {
  // Stops before the lookup, so the old music ends even when the new path does not load.
  StopBGMList();
  const auto entry = Instance()._cachedAudio->GetClipInfo(resourcePath, false);
  return entry ? Chained(*entry, PlayBGM(entry->Clip(), options)) : AudioPlayInfo();
}

AudioPlayInfo AudioManager::PlayBGM(const Asset<AudioClip>& clip, const PlayOptions& options) {
  StopBGMList();
  return clip ? Instance().Play(*Instance()._bgm, clip, options, nullptr) : AudioPlayInfo();
}

AudioPlayInfo AudioManager::PlayBGMList(std::span<const std::string> resourcePaths, float volume, float pitch,
                                        bool loop) {
  AudioManager& self = Instance();
  std::vector<std::shared_ptr<ClipInfo>> entries;
  for (const std::string& path : resourcePaths) {
    if (auto entry = path.empty() ? nullptr : self._cachedAudio->GetClipInfo(path, false))
      entries.push_back(entry);
  }
  // Two lists must not drive the one music source at once, so the earlier routine ends before the
  // next starts.
  self.StopRoutine(kMusicList);
  // Only volume and pitch are passed on. The clips themselves must not loop, or the routine would
  // wait on the first one forever; `loop` repeats the whole list instead.
  self.StartRoutine(kMusicList, self.PlayList(std::move(entries), {volume, pitch}, loop));
  AudioPlayInfo info(*self._bgm, 0);
  self._playList.AddPlayDict(&self, info);
  return info;
}

// The entries are taken by value, so the suspended routine shares ownership of them and can still
// play a clip that the cache has meanwhile evicted.
Routine AudioManager::PlayList(std::vector<std::shared_ptr<ClipInfo>> entries, PlayOptions options,
                               bool loops) {
  for (bool playsAgain = true; playsAgain;) {
    playsAgain = false;
    for (const auto& entry : entries) {
      // Tested on each pass because ClearAudio_All empties the clip of an entry that this list
      // still holds.
      if (!entry->Clip()) continue;
      Start(*_bgm, entry->Clip(), options);
      // Set only once a clip has started. A looping list with nothing left to play thus ends,
      // rather than spinning without ever reaching a wait.
      playsAgain = loops;
      co_await WaitWhile([this] { return _bgm->IsPlaying(); });
      co_await NextFrame();
    }
  }
}

void AudioManager::StopBGMList() {
  // Both steps are needed: with the source alone stopped, the routine would take the silence for
  // the end of a track and start the next.
  Instance().StopRoutine(kMusicList);
  Instance()._bgm->Stop();
}

bool AudioManager::IsPlayingBGM() { return Instance()._bgm->IsPlaying(); }

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, const PlayOptions& options,
                                    const PlayOption3D& place, Key key) {
  const auto entry = Instance()._cachedAudio->GetClipInfo(resourcePath, false);
  return entry ? Chained(*entry, PlaySFX(entry->Clip(), options, place, key)) : AudioPlayInfo();
}

// A place equal to Empty is swapped for the default option, so the distances become 1 and 500
// instead of 0 and 0. The place is applied before the play starts, so that the sound begins where
// it belongs.
AudioPlayInfo AudioManager::PlaySFX(const Asset<AudioClip>& clip, const PlayOptions& options,
                                    const PlayOption3D& place, Key key) {
  // The clip is checked first, so a null one does not use up a turn in the pool.
  AudioSource* source = clip ? Instance().TakeEffectSource() : nullptr;
  if (!source) return {};
  (place == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : place).ApplyOption(source);
  return Instance().Play(*source, clip, options, key);
}

// Searches in a circle from the source after the last one handed out, and tries each at most once.
// With 4 sources and a last index of 2 the order is 3, 0, 1, 2; the initial -1 makes the first
// search begin at 0. An empty pool goes straight to the warning.
AudioSource* AudioManager::TakeEffectSource() {
  const int count = static_cast<int>(_sfxPool.size());
  for (int step = 1; step <= count; ++step) {
    const int index = (_lastPlayedIndex + step) % count;
    if (!_sfxPool[index] || _sfxPool[index]->IsPlaying()) continue;
    _lastPlayedIndex = index;
    return _sfxPool[index];
  }
  Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
  return nullptr;
}

void AudioManager::StopAudio_TargetKey(Key key) { Instance()._playList.StopAudio_TargetKey(key); }

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
  return Instance()._cachedAudio->Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
  Instance()._cachedAudio->ClearAudio_BasedOnPriority(targetRemaingCount);
}

void AudioManager::ClearAudio_All() {
  // Playing sources let go of their clips before the cache unloads them.
  StopAudio_All();
  Instance()._cachedAudio->ClearAudio_All();
}

void AudioManager::SetListener_Position(Vec3 position) {
  if (Object* listener = Instance()._listener) listener->SetPosition(position);
}

void AudioManager::SetListener_AutoPositioning(Object* target) {
  AudioManager& self = Instance();
  // Runs before the null check, so passing a null target also ends the current following, with a
  // warning.
  self.StopRoutine(kFollowing);
  if (!self._listener || !target) {
    return Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] {} is null !",
                        self._listener ? "Target" : "Listener");
  }
  self.StartRoutine(kFollowing, self.FollowWithListener(target));
}

Routine AudioManager::FollowWithListener(Ref<Object> target) {
  // Either object may be destroyed while the routine is suspended, so both are tested again after
  // every wait.
  while (target && _listener) {
    _listener->SetPosition(target->Position());
    co_await NextFrame();
  }
}

}  // namespace Velquin::Core::Audio
