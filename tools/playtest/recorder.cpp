/*
 * Records the game's sound in step with its clock and writes it out as a WAV with a list of cues.
 * Listen is called once per engine step, noting the voices that are new and then rendering as much
 * sound as the step lasted.
 */
#include "tools/playtest/recorder.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "engine/audio/mixer.h"

namespace {

constexpr uint32_t kIeeeFloat = 3;

// Lowest byte first: 0x0102 in two bytes gives 02 01. At most four bytes, as a longer shift is
// undefined.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
  return out;
}

}  // namespace

void SoundRecording::Save(const std::string& path) const {
  const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
  // Eighteen bytes that describe stereo floats, the last two saying that no extension follows.
  const std::string format = LittleEndian(kIeeeFloat, 2) + LittleEndian(2, 2) + LittleEndian(kRate, 4) +
                             LittleEndian(kRate * 2 * sizeof(float), 4) + LittleEndian(2 * sizeof(float), 2) +
                             LittleEndian(8 * sizeof(float), 2) + LittleEndian(0, 2);
  std::ofstream wav(path, std::ios::binary);
  // A format other than integers is to say how many frames it holds.
  const std::string frames = "fact" + LittleEndian(4, 4) + LittleEndian(samples.size() / 2, 4);
  // The size counts all that follows it, including the 8-byte headers of the chunks. Without
  // samples that is 50.
  wav << "RIFF" << LittleEndian(4 + 8 + format.size() + frames.size() + 8 + data.size(), 4) << "WAVEfmt "
      << LittleEndian(format.size(), 4) << format << frames << "data" << LittleEndian(data.size(), 4) << data;
  std::ofstream list(path + ".cues");
  for (const Cue& cue : cues)
    list << fmt::format("{:.4f}\t{}\t{:.3f}\t{:.3f}\n", cue.seconds, cue.clip, cue.pitch, cue.gain);
  if (!wav || !list) throw std::runtime_error(fmt::format("could not write {}", path));
}

void Recorder::Listen(double seconds) {
  _output.Update();
  // Before the samples grow, so that Seconds() is still the start of this step.
  NoteNewVoices();
  _owedFrames += seconds * SoundRecording::kRate;
  const auto frames = static_cast<size_t>(std::floor(_owedFrames));
  // Carries the fraction over: of 735.4 frames owed, 735 are rendered and 0.4 waits, so rounding
  // never adds up to a drift.
  _owedFrames -= static_cast<double>(frames);
  std::vector<float>& samples = _recording.samples;
  samples.resize(samples.size() + 2 * frames);
  _output.Render(std::span(samples).last(2 * frames));
}

void Recorder::NoteNewVoices() {
  for (const Voice& voice : Mixer::Get().Voices()) {
    // Relies on ids that rise through the list, so that each voice is noted once.
    if (voice.id <= _lastVoice) continue;
    _lastVoice = voice.id;
    const AudioSource& source = *voice.source;
    _recording.cues.push_back({.seconds = _recording.Seconds() + voice.delay,
                               .clip = voice.clip->Name(),
                               .pitch = voice.Pitch(),
                               .gain = source.IsMuted() ? 0 : source.volume * voice.volumeScale});
  }
}
