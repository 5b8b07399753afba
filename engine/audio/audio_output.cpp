#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace {

constexpr int kChannelCount = 48;
// A sound cut off mid-wave clicks, so a stopped or held one is silenced first and stopped or paused this many
// updates later, once the device has ramped its gain down.
constexpr int kFadeUpdates = 3;

struct Closer {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
  void operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

struct Channel {
  ALuint source = 0;
  uint64_t voiceId = 0;  // 0 when it is free, or ringing out.
  int priority = 0;
  bool isAtEnd = false;
  int fadeUpdates = 0;  // Left until it is stopped.
};

ALint StateOf(const Channel& channel) {
  ALint state = 0;
  alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
  return state;
}

bool IsSounding(const Channel& channel) { return StateOf(channel) == AL_PLAYING; }

// Distance and side are worked out here, so OpenAL only ever sees a point on a circle round the listener.
void Follow(Channel& channel, const Voice& voice) {
  const AudioSource& source = *voice.source;
  const AudioListener* listener = Mixer::Get().listener;
  const Vec3 offset = listener ? source.Owner().Position() - listener->Owner().Position() : Vec3();
  const float side = listener ? glm::dot(Normalized(offset), listener->Owner().Right()) : 0;
  const float pan = 0.5f * side * source.spatialBlend * std::cos(glm::radians(source.spread / 2));
  alSource3f(channel.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  alSourcef(channel.source, AL_GAIN, source.GainAt(glm::length(offset)) * voice.volumeScale);
  alSourcef(channel.source, AL_PITCH, voice.Pitch());
  alSourcei(channel.source, AL_LOOPING, voice.Loops());
  channel.priority = source.priority;
  channel.isAtEnd = voice.position >= voice.clip->Length();
}

}  // namespace

class AudioOutput::Channels {
 public:
  static std::unique_ptr<Channels> Open(Kind kind) {
    // Floats are not dithered, and without the limiter a mix that is too loud shows as such.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                          ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    const bool isLoopback = kind == Kind::Loopback;
    auto opened = std::make_unique<Channels>();
    opened->_device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!opened->_device) return nullptr;
    opened->_context.reset(alcCreateContext(opened->_device.get(), isLoopback ? kLoopbackFormat : nullptr));
    if (!opened->_context || !alcMakeContextCurrent(opened->_context.get())) return nullptr;
    opened->_canIdle = !isLoopback;
    for (Channel& channel : opened->_channels) alGenSources(1, &channel.source);
    // Linear resampling mirrors a clip's partials above 10 kHz; OpenAL Soft lists the best resampler last.
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
      const ALint best = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
      for (const Channel& channel : opened->_channels)
        alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, best);
    }
    return opened;
  }

  ~Channels() {
    if (!_context) return;
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& entry : _buffers) alDeleteBuffers(1, &entry.second);
  }

  void Update() {
    SetHeld(Mixer::IsPaused() || !Engine::Get().HasFocus());
    if (_isHeld) return Hold();
    const std::span<const Voice> voices = Mixer::Get().Voices();
    for (Channel& channel : _channels) {
      if (channel.fadeUpdates > 0 && --channel.fadeUpdates == 0) alSourceStop(channel.source);
      if (channel.voiceId == 0 || std::ranges::find(voices, channel.voiceId, &Voice::id) != voices.end())
        continue;
      // The device lags behind the frame's clock, so a clip that ran to its end is left to ring out.
      if (!channel.isAtEnd) {
        alSourcef(channel.source, AL_GAIN, 0);
        channel.fadeUpdates = kFadeUpdates;
      }
      channel.voiceId = 0;
    }
    for (const Voice& voice : voices) {
      if (const auto channel = std::ranges::find(_channels, voice.id, &Channel::voiceId);
          channel != _channels.end()) {
        Follow(*channel, voice);
      } else if (voice.delay <= 0) {
        Begin(voice);
      }
    }
  }

  void Render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }

 private:
  void SetHeld(bool isHeld) {
    if (std::exchange(_isHeld, isHeld) == isHeld) return;
    if (isHeld) {
      for (const Channel& channel : _channels) alSourcef(channel.source, AL_GAIN, 0);
      _holdUpdates = kFadeUpdates;
    } else if (std::exchange(_holdUpdates, 0) == 0) {
      for (const Channel& channel : _channels) {
        if (StateOf(channel) == AL_PAUSED) alSourcePlay(channel.source);
      }
      if (_canIdle) alcDeviceResumeSOFT(_device.get());
    }
  }

  // Pauses what plays once it has faded out, and the device with it.
  void Hold() {
    if (_holdUpdates == 0 || --_holdUpdates > 0) return;
    for (const Channel& channel : _channels) {
      if (StateOf(channel) == AL_PLAYING) alSourcePause(channel.source);
    }
    if (_canIdle) alcDevicePauseSOFT(_device.get());
  }

  void Begin(const Voice& voice) {
    auto channel =
        std::ranges::find_if(_channels, [](const Channel& c) { return c.voiceId == 0 && !IsSounding(c); });
    if (channel == _channels.end()) {
      channel = std::ranges::max_element(_channels, {}, &Channel::priority);
      if (channel->priority <= voice.source->priority) return;
    }
    alSourceStop(channel->source);
    channel->fadeUpdates = 0;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
    channel->voiceId = voice.id;
    Follow(*channel, voice);
    alSourcePlay(channel->source);
  }

  ALuint BufferOf(const AudioClip& clip) {
    ALuint& buffer = _buffers[clip.Name()];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    const std::string samples = clip.ReadSamples();
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), clip.SamplesPerSecond());
    return buffer;
  }

  std::unique_ptr<ALCdevice, Closer> _device;
  std::unique_ptr<ALCcontext, Closer> _context;
  std::array<Channel, kChannelCount> _channels;
  std::map<std::string, ALuint> _buffers;
  bool _canIdle = false;
  bool _isHeld = false;
  int _holdUpdates = 0;  // Left until what is held is paused.
};

AudioOutput::AudioOutput(Kind kind) : _channels(Channels::Open(kind)) {
  if (!_channels) Log::Warning("There is no sound device, so the game is silent.");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
  if (_channels) _channels->Update();
}

void AudioOutput::Render(std::span<float> samples) {
  if (_channels) _channels->Render(samples);
}
