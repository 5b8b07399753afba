#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "game/director/singleton.h"

class AudioClip;
class AudioSource;

enum class SoundId {
  GameClear,
  GameEnd,
  BuildComplete,
  GetMoney,
  GetItem,
  GaugeFill,
  GaugeMoneyFill,
  CarHorns,
  Trash
};
NAME_ENUM(SoundId, GameClear, GameEnd, BuildComplete, GetMoney, GetItem, GaugeFill, GaugeMoneyFill, CarHorns,
          Trash);

struct SoundSrc {
  Asset<AudioClip> soundFile;
  SoundId soundId = SoundId::GameClear;

  void Declare(Fields& f);
};

// The clip of each effect.
class AudioStorage {
 public:
  // None when it lists no such clip.
  Asset<AudioClip> Get(SoundId id) const;

  void Declare(Fields& f);
  void Validate() const;

 private:
  std::vector<SoundSrc> _soundSrcs;
};

// The game scene's effects and music. It is silent while the player has sound switched off.
class SoundManager : public Singleton<SoundManager> {
 public:
  void PlayFX(SoundId id);
  // For runs of quick sounds: one that comes within 0.02 s of the last is dropped.
  void PlayFX(SoundId id, float pitch);
  void PlayFX(AudioSource& source, SoundId id);
  // Only if no effect is playing.
  void PlaySoloFX(SoundId id);

  // Only once the director's `isEnablePlayBGM` is set.
  void PlayBGM();
  void PlayBGM(SoundId id);
  void StopBGM();

  void Declare(Fields& f) override;
  void Validate() const override { Require(_audioStorage && _bgm && _fx, "needs audioStorage, bgm and fx"); }
  void OnCreate() override;

 private:
  void Play(AudioSource& source, SoundId id, float pitch) const;

  Asset<AudioStorage> _audioStorage;
  Ref<AudioSource> _bgm;
  Ref<AudioSource> _fx;
  double _fxTimer = 0;
};
