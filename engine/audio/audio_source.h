#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

enum class Rolloff { Logarithmic, Linear, Custom };
NAME_ENUM(Rolloff, Logarithmic, Linear, Custom);

// Plays clips, and behaves the same with or without a sound device. Disabling it stops them.
//
//   "AudioSource": { "clip": "sounds/music", "loop": true, "volume": 0.5 }
class AudioSource : public Component {
 public:
  // Its own clip, from the beginning, after `delay` real seconds.
  void Play(float delay = 0);
  // Over whatever it is playing, at the pitch that it has now. The same one-shot twice in a frame plays once.
  void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
  // One-shots too.
  void Stop();
  // Also during the delay.
  bool IsPlaying() const;

  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted) { _isMuted = isMuted; }

  // How loud it is at that distance from the listener.
  float GainAt(float distance) const;

  void Declare(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playsOnEnable = false;
  // When the output runs out of voices, lower numbers are heard first.
  int priority = 128;

  // From 0, which sounds the same everywhere, to 1, which fades with distance and comes from a side.
  float spatialBlend = 0;
  // A custom one has no curve of its own, and fades like a linear one.
  Rolloff rolloff = Rolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  // Degrees: at 180 it comes from both sides alike.
  float spread = 0;
  // For outputs that shift the pitch of what moves. The desktop's does not.
  float dopplerLevel = 1;

 private:
  bool _isMuted = false;
};

// Where sounds are heard from: the one that was enabled last.
class AudioListener : public Component {
 public:
  void OnEnable() override;
};
