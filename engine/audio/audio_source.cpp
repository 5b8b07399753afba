/*
 * Turns what is asked of a source into voices in the Mixer, which holds all playback state. A
 * voice refers back to its source, so a change of volume or loop is heard while it plays, whereas
 * a one-shot keeps the pitch it started with.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

void AudioSource::Play(float delay) {
  // Comes before the test, so Play without a clip still ends the previous one.
  Mixer::Get().Stop(*this, Mixer::OneShots::Keep);
  if (clip && IsLive()) Mixer::Get().Start({.source = this, .clip = clip, .delay = delay});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !IsLive()) return;
  // Having a oneShotPitch is what makes a voice a one-shot: it does not loop, and Play leaves it
  // alone.
  Mixer::Get().Start({.source = this, .clip = oneShot, .volumeScale = volumeScale, .oneShotPitch = pitch});
}

void AudioSource::Stop() { Mixer::Get().Stop(*this, Mixer::OneShots::Stop); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Mixer::Get().Voices(),
                             [this](const Voice& voice) { return voice.source == this; });
}

float AudioSource::GainAt(float distance) const {
  if (_isMuted) return 0;
  // The second test also keeps the linear divisor below above zero.
  if (distance <= minDistance || maxDistance <= minDistance) return volume;
  // Past maxDistance a logarithmic gain therefore stays at minDistance / maxDistance, while a
  // linear one stays at 0.
  distance = std::min(distance, maxDistance);
  const float faded = rolloff == Rolloff::Logarithmic
                          ? minDistance / distance
                          : (maxDistance - distance) / (maxDistance - minDistance);
  // With minDistance 1, a logarithmic source 4 away has faded to 0.25; a spatialBlend of 0.5 makes
  // that 0.625 of the volume.
  return volume * std::lerp(1.0f, faded, spatialBlend);
}

void AudioSource::Declare(Fields& f) {
  f("clip", clip);
  f("volume", volume);
  f("pitch", pitch);
  f("loop", loop);
  f("playsOnEnable", playsOnEnable);
  f("muted", _isMuted);
  f("priority", priority);
  f("spatialBlend", spatialBlend);
  f("rolloff", rolloff);
  f("minDistance", minDistance);
  f("maxDistance", maxDistance);
  f("spread", spread);
  f("dopplerLevel", dopplerLevel);
}

void AudioSource::OnEnable() {
  if (playsOnEnable) Play();
}

void AudioListener::OnEnable() { Mixer::Get().listener = this; }
