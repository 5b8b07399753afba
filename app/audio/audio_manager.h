#pragma once

#include <optional>
#include <span>

#include "app/audio/audio_play_list.h"
#include "app/audio/cache_audio.h"
#include "engine/core/facility.h"
#include "engine/scene/object.h"

namespace Velquin::Core::Audio {

// Where an effect sounds from. As it stands it is Empty, which is played as the default option.
struct PlayOption3D {
  static const PlayOption3D Empty;
  static PlayOption3D GenerateDefaultOption() {
    return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500};
  }

  // False without a source.
  bool ApplyOption(AudioSource* source) const;
  bool operator==(const PlayOption3D& other) const;

  Vec3 WorldPosition{};
  float SpatialBlend = 0;
  float DopplerLevel = 0;
  int Spread = 0;  // Degrees.
  Rolloff RolloffMode = Rolloff::Logarithmic;
  float MinDistance = 0;
  float MaxDistance = 0;
};

struct PlayOptions {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float delay = 0;
};

// Owns the program's one listener, a music source and a pool of effect sources. It is made on first use and
// outlives scene loads. Whatever cannot be played gives an empty AudioPlayInfo.
class AudioManager : public Component {
 public:
  using Key = AudioPlayList::Key;

  struct Shared : Facility<Shared> {
    Shared() = default;
    Ref<AudioManager> instance;
  };

  // Only the first call counts.
  static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
  static AudioManager& Instance();

  // Kept in the preferences.
  static bool IsMuteBGM();
  static bool IsMuteSFX();
  static void SetMuteBGM(bool isMuted);
  static void SetMuteSFX(bool isMuted);

  // Music always starts from its beginning.
  static AudioPlayInfo PlayBGM(std::string_view resourcePath, const PlayOptions& options = {});
  static AudioPlayInfo PlayBGM(const Asset<AudioClip>& clip, const PlayOptions& options = {});
  // One after the other, leaving out those that do not load.
  static AudioPlayInfo PlayBGMList(std::span<const std::string> resourcePaths, float volume, float pitch,
                                   bool loop);
  static void StopBGMList();
  static bool IsPlayingBGM();

  // `key` is what StopAudio_TargetKey stops it by.
  static AudioPlayInfo PlaySFX(std::string_view resourcePath, const PlayOptions& options = {},
                               const PlayOption3D& place = {}, Key key = nullptr);
  static AudioPlayInfo PlaySFX(const Asset<AudioClip>& clip, const PlayOptions& options = {},
                               const PlayOption3D& place = {}, Key key = nullptr);

  static void StopAudio_All() { Instance()._playList.StopAudio_All(); }
  static void StopAudio_TargetKey(Key key);
  static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

  static bool CacheAudio(std::string_view resourcePath, bool preloadData);
  static void ClearAudio_BasedOnPriority(int targetRemaingCount);
  static void ClearAudio_All();

  static void SetListener_Position(Vec3 position);
  // Every frame, until the target is destroyed or another is named.
  static void SetListener_AutoPositioning(Object* target);

 private:
  void Build(int sfxPoolingCount);
  AudioSource* TakeEffectSource();
  AudioPlayInfo Play(AudioSource& source, const Asset<AudioClip>& clip, const PlayOptions& options, Key key);
  Routine PlayList(std::vector<std::shared_ptr<ClipInfo>> entries, PlayOptions options, bool loops);
  Routine FollowWithListener(Ref<Object> target);

  Ref<Object> _listener;
  Ref<AudioSource> _bgm;
  std::vector<Ref<AudioSource>> _sfxPool;
  std::optional<Audio::CacheAudio> _cachedAudio;
  AudioPlayList _playList;
  int _lastPlayedIndex = -1;
};

}  // namespace Velquin::Core::Audio
