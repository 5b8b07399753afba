/*
 * Plays sounds through the mixer and checks them either by what sources and voices report or by
 * samples rendered from a loopback output. The listening tests repeat one order: Step advances the
 * game, Update passes its state to the output, and Render fills a buffer of interleaved stereo
 * floats. A change therefore shows only after another round of these calls. The mixer's pause and
 * the engine's focus outlive a single check, so they are undone before the next sound is expected.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "tests/support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  // The fields are pasted between the braces of the AudioSource object, so an empty string gives a
  // component with no fields set. Doubled braces are fmt's escape for single ones.
  AudioSource& AddSource(std::string_view fields) {
    return *Spawn(fmt::format(R"({{"AudioSource": {{{}}}}})", fields)).Find<AudioSource>();
  }
};

TEST_F(AudioTest, AClipLastsItsLengthAtItsPitchAfterItsDelayAndWaitsOutAPause) {
  AudioSource& source = AddSource(R"("clip": "sounds/build_complete", "pitch": 2)");
  source.Play(1);
  Mixer::SetPaused(true);
  // These ten seconds must not count, or they would use up the delay and part of the clip.
  StepFor(10);
  Mixer::SetPaused(false);
  // The delay is in seconds whatever the pitch, while pitch 2 halves the clip. One of 3 s would
  // end at 1 + 1.5 = 2.5 s, so it is looked at 0.1 s before and 0.1 s after that.
  StepFor(1 + source.clip->Length() / 2 - 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  StepFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  StepFor(10);
  EXPECT_TRUE(source.IsPlaying());
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheOutputSoundsOnlyWhatShouldBeHeard) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  // The loudest sample of half a second, after the output's own fades have settled.
  const auto peak = [&] {
    std::vector<float> samples(AudioOutput::kLoopbackRate);
    Step();
    output.Update();
    output.Render(samples);
    // The second rendering overwrites the first, which holds the fades.
    output.Render(samples);
    // The projection compares magnitudes, but max returns the sample itself, which may be
    // negative. The caller that checks for loudness therefore takes abs again.
    return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
  };
  Spawn(R"({"AudioListener": {}})");
  AudioSource& source = AddSource(R"("clip": "sounds/coffee_machine", "loop": true, "playsOnEnable": true,
                                     "spatialBlend": 1, "rolloff": "Linear", "maxDistance": 10)");
  const std::pair<const char*, std::function<void(bool)>> silencers[] = {
      {"mute", [&](bool on) { source.SetMuted(on); }},
      {"pause", [](bool on) { Mixer::SetPaused(on); }},
      {"focus", [&](bool on) { engine->SetFocus(!on); }},
      {"distance",
       [&](bool on) {
         // At 20 the source is twice its maxDistance of 10 away, where linear rolloff has reached
         // zero.
         source.Owner().SetPosition({on ? 20 : 0, 0, 0});
       }},
      {"stop", [&](bool on) { on ? source.Stop() : source.Play(); }}};
  // Hearing the sound again after each undo shows that this entry caused the silence, and leaves
  // the source audible for the next one.
  for (const auto& [name, silence] : silencers) {
    silence(true);
    EXPECT_EQ(peak(), 0) << name;
    silence(false);
    EXPECT_GT(std::abs(peak()), 0.003f) << name;
  }
}

// A second of a pure tone, as a plain 16-bit mono WAV file.
std::string ToneWav(float hertz) {
  constexpr int kRate = AudioOutput::kLoopbackRate;
  std::string wav;
  // Writes the lowest byte first, as WAV needs: put(0x1234, 2) appends 0x34, then 0x12.
  const auto put = [&wav](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i) & 0xff);
  };
  wav += "RIFF";
  // The size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data header
  // make 36, then two bytes a sample.
  put(36 + 2 * kRate, 4);
  wav += "WAVEfmt ";
  for (const auto& [value, bytes] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {2 * kRate, 4}, {2u, 2}, {16u, 2}})
    put(value, bytes);
  wav += "data";
  put(2 * kRate, 4);
  // The cast keeps a negative sample's two's complement bits, so -1 becomes 0xffff. With a whole
  // number of hertz the second ends on a full cycle, and the loop joins without a jump.
  for (int i = 0; i < kRate; ++i)
    put(static_cast<uint16_t>(std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * i / kRate))), 2);
  return wav;
}

TEST_F(AudioTest, TheOutputIsHeardAtItsPitchAndVolume) {
  resources.Write("sounds/tone.wav", ToneWav(441));
  AudioOutput output(AudioOutput::Kind::Loopback);
  // The crossings of zero and the loudest sample of a second of the left channel, once the output's own
  // fades have settled.
  const auto listen = [&] {
    std::vector<float> samples(2 * AudioOutput::kLoopbackRate);
    for (int settle = 0; settle < 4; ++settle) {
      Step();
      output.Update();
      output.Render(samples);
    }
    int crossings = 0;
    float peak = 0;
    // Left samples have even indices, so each is compared with the one two places before it.
    for (size_t i = 2; i < samples.size(); i += 2) {
      crossings += (samples[i - 2] < 0) != (samples[i] < 0);
      peak = std::max(peak, std::abs(samples[i]));
    }
    return std::pair{crossings, peak};
  };
  AudioSource& source = AddSource(R"("clip": "sounds/tone", "loop": true, "playsOnEnable": true)");
  const auto [crossings, peak] = listen();
  EXPECT_NEAR(crossings, 2 * 441, 10) << "two crossings a cycle";
  EXPECT_GT(peak, 0.03f);

  source.pitch = 2;
  // Pitch 2 turns 441 Hz into 882 Hz, which crosses zero 1764 times a second; pitch 0.5 gives
  // 220.5 Hz and 441 crossings.
  EXPECT_NEAR(listen().first, 4 * 441, 20);
  source.pitch = 0.5f;
  EXPECT_NEAR(listen().first, 441, 10);

  source.pitch = 1;
  source.volume = 0.5f;
  EXPECT_NEAR(listen().second, peak / 2, peak / 20);
  Mixer::SetPaused(true);
  EXPECT_EQ(listen().second, 0);
  Mixer::SetPaused(false);
  EXPECT_NEAR(listen().second, peak / 2, peak / 20);
}

TEST_F(AudioTest, ASoundThatIsCutOffFadesOutAndOneThatIsHeldFadesBackIn) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  AudioSource& source = AddSource(R"("clip": "sounds/music", "loop": true, "playsOnEnable": true)");
  // Only 64 stereo frames, short enough to catch a fade while it is under way.
  std::vector<float> frames(2 * 64);
  const auto next = [&] {
    Step();
    output.Update();
    output.Render(frames);
  };
  // The last value tells whether the sound carries on from where it was cut. Play after Stop does
  // not, so its first sample is not checked.
  const std::tuple<const char*, std::function<void(bool)>, bool> cutters[] = {
      {"stop", [&](bool on) { on ? source.Stop() : source.Play(); }, false},
      {"pause", [](bool on) { Mixer::SetPaused(on); }, true},
      {"focus", [&](bool on) { engine->SetFocus(!on); }, true}};
  for (const auto& [name, cut, resumes] : cutters) {
    // Where the wave is far from 0, so that a cut would be a step.
    do next();
    while (std::abs(frames.back()) < 0.02f);
    const float last = frames.back();
    cut(true);
    next();
    // A hard cut from 0.04 to 0 would be a step of 0.04, where less than 0.02 is allowed.
    EXPECT_LT(std::abs(frames.front() - last), std::abs(last) / 2) << name;
    for (int update = 0; update < 4; ++update) next();
    EXPECT_THAT(frames, testing::Each(0.0f)) << name;

    cut(false);
    next();
    if (resumes) {
      EXPECT_LT(std::abs(frames.front()), 1e-3f) << name << " resumes mid-wave at full gain";
    }
    float loudest = 0;
    // next() runs after each look, so the buffer rendered just after the cut was lifted is
    // examined first.
    for (int update = 0; update < 4; ++update, next()) {
      for (const float sample : frames) loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.005f) << name;
  }
}

TEST_F(AudioTest, TheSameOneShotTwiceInAFrameIsPlayedOnce) {
  AudioSource& source = AddSource("");
  const Asset<AudioClip> clip = Assets::Get().Load<AudioClip>("sounds/trash");
  source.PlayOneShot(clip);
  source.PlayOneShot(clip);
  EXPECT_EQ(Mixer::Get().Voices().size(), 1u);
  source.pitch = 1.5f;
  source.PlayOneShot(clip);
  EXPECT_EQ(Mixer::Get().Voices().size(), 2u) << "at another pitch it is another sound";
  Step();
  // The pitch is still 1.5, so only the new frame sets this sound apart from the second voice.
  source.PlayOneShot(clip);
  EXPECT_EQ(Mixer::Get().Voices().size(), 3u) << "a frame later it is heard again";
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
  const std::string whole = Assets::Get().Open("sounds/trash", ".wav").ReadBytes();
  // Three bytes end inside the first tag, twelve leave a RIFF header without any chunk, and half
  // the file breaks off later.
  for (const size_t size : {size_t{3}, size_t{12}, size_t{30}, whole.size() / 2}) {
    resources.Write("cut.wav", whole.substr(0, size));
    EXPECT_THAT([] { Assets::Get().Load<AudioClip>("cut"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("cut.wav")));
  }
}

}  // namespace
