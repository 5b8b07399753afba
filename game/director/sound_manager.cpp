/*
 * Looks up clips by `SoundId` and plays them on the effect source, the music source or one that
 * the caller supplies. The effect calls all end in the private `Play`, which checks the clip and
 * the player's sound option, while the music calls check the option themselves.
 */
#include "game/director/sound_manager.h"

#include "engine/assets/load_error.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/director/game_manager.h"
#include "game/director/user_options.h"

namespace {

constexpr float kShortestGap = 0.02f;

}  // namespace

void SoundSrc::Declare(Fields& f) {
  f("soundFile", soundFile);
  f("soundId", soundId);
}

void AudioStorage::Declare(Fields& f) { f("soundSrcs", _soundSrcs); }

void AudioStorage::Validate() const {
  for (const SoundSrc& source : _soundSrcs) {
    // The count includes the entry itself, hence more than 1. `Get` returns the first match, so a
    // second clip for the same id would never be heard.
    if (std::ranges::count(_soundSrcs, source.soundId, &SoundSrc::soundId) > 1) {
      throw LoadError(std::string(ToString(source.soundId)) + " is listed twice");
    }
  }
}

Asset<AudioClip> AudioStorage::Get(SoundId id) const {
  const auto found = std::ranges::find(_soundSrcs, id, &SoundSrc::soundId);
  return found == _soundSrcs.end() ? nullptr : found->soundFile;
}

void SoundManager::Declare(Fields& f) {
  f("audioStorage", _audioStorage);
  f("bgm", _bgm);
  f("fx", _fx);
}

void SoundManager::OnCreate() { Singletons::soundManager = Instance(); }

void SoundManager::Play(AudioSource& source, SoundId id, float pitch) const {
  const Asset<AudioClip> clip = _audioStorage->Get(id);
  if (!clip || !UserOptions::EnableSound()) return;
  // Set on every play, so a pitch left by an earlier effect does not carry over.
  source.pitch = pitch;
  source.PlayOneShot(clip);
}

void SoundManager::PlayFX(SoundId id) { Play(*_fx, id, 1); }

void SoundManager::PlayFX(AudioSource& source, SoundId id) { Play(source, id, 1); }

void SoundManager::PlayFX(SoundId id, float pitch) {
  // The timer is shared by all ids, and a dropped call does not move it: of calls at 1.000, 1.015
  // and 1.030 s, the first and third pass.
  if (Time::Now() - _fxTimer <= kShortestGap) return;
  _fxTimer = Time::Now();
  Play(*_fx, id, pitch);
}

void SoundManager::PlaySoloFX(SoundId id) {
  if (!_fx->IsPlaying()) PlayFX(id);
}

void SoundManager::PlayBGM() {
  if (Game().isEnablePlayBGM && UserOptions::EnableSound()) _bgm->Play();
}

// Replaces the music clip and, unlike the overload without an id, does not ask for
// `isEnablePlayBGM`.
void SoundManager::PlayBGM(SoundId id) {
  if (!UserOptions::EnableSound()) return;
  _bgm->clip = _audioStorage->Get(id);
  _bgm->Play();
}

void SoundManager::StopBGM() { _bgm->Stop(); }
