/*
 * Runs the game through Playtest and judges the sound it records, from the raw samples and from
 * the cues with their start times. Record makes the recording, and Loudest finds the peak within a
 * stretch of it, which turns a cue's time into the loudness heard just after it. One test weighs
 * effects against music, the other expects pure zeros from a muted run.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/storage/temporary_folder.h"
#include "tools/playtest/playtest.h"

namespace {

constexpr float kHighestPeak = 0.708f;  // -3 dBFS.
constexpr float kMusicUnder = 2;        // 6 dB.
constexpr double kEffectSeconds = 0.15;
// The music alone: that long after the last effect began.
constexpr double kQuietAfter = 1.5;

// The tutorial through its first sales, heard through the game's own output.
SoundRecording Record(bool switchesSoundOff) {
  const TemporaryFolder data;
  const PlaytestResult result = Playtest({.dataFolder = data.Path(),
                                          .untilGuide = 16,
                                          .seconds = 200,
                                          .recordsSound = true,
                                          .switchesSoundOff = switchesSoundOff});
  EXPECT_TRUE(result.Passed()) << result.report;
  return result.sound;
}

std::string Name(const Cue& cue) { return cue.clip.substr(cue.clip.rfind('/') + 1); }

float Loudest(const SoundRecording& sound, double from, double to) {
  // Samples come two to a time step, so the step is cut to a whole number before doubling to keep
  // the index even. Times past the end clamp to the size, but seconds must not be negative, as the
  // cast to size_t would be undefined.
  const auto at = [&](double seconds) {
    return std::clamp<size_t>(2 * static_cast<size_t>(seconds * SoundRecording::kRate), 0,
                              sound.samples.size());
  };
  float loudest = 0;
  for (size_t n = at(from); n < at(to); ++n) loudest = std::max(loudest, std::abs(sound.samples[n]));
  return loudest;
}

TEST(SoundTest, EffectsStandOverTheMusicWithRoomToSpare) {
  const SoundRecording sound = Record(false);
  std::set<std::string> heard;
  std::vector<float> effectPeaks;
  std::vector<double> effectStarts;
  // Starting from the end makes a run without a music cue skip the search below and stop at
  // ASSERT_GT.
  double musicStart = sound.Seconds();
  for (const Cue& cue : sound.cues) {
    heard.insert(Name(cue));
    if (Name(cue) == "music.wav") musicStart = std::min(musicStart, cue.seconds);
    if (Name(cue) == "music.wav" || Name(cue) == "coffee_machine.wav") continue;
    effectStarts.push_back(cue.seconds);
    effectPeaks.push_back(Loudest(sound, cue.seconds, cue.seconds + kEffectSeconds));
  }
  EXPECT_THAT(heard, testing::IsSupersetOf({"music.wav", "get_money.wav", "gauge_fill.wav",
                                            "gauge_money_fill.wav", "build_complete.wav", "trash.wav"}));
  EXPECT_LE(Loudest(sound, 0, sound.Seconds()), kHighestPeak);

  float music = 0;
  for (double second = musicStart; second + 1 < sound.Seconds(); ++second) {
    // The second from 10 to 11 is quiet when no effect began between 8.5 and 11.
    const bool isQuiet = std::ranges::none_of(
        effectStarts, [&](double start) { return start > second - kQuietAfter && start < second + 1; });
    if (isQuiet) music = std::max(music, Loudest(sound, second, second + 1));
  }
  ASSERT_GT(music, 0) << "the music was never heard alone";
  // The median keeps a few faint or loud effects from deciding; of 4 peaks it takes the third
  // smallest.
  std::ranges::nth_element(effectPeaks, effectPeaks.begin() + effectPeaks.size() / 2);
  EXPECT_GE(effectPeaks[effectPeaks.size() / 2], music * kMusicUnder);
}

TEST(SoundTest, SwitchingSoundOffInTheSettingsSilencesEverything) {
  const SoundRecording sound = Record(true);
  // all_of also holds for an empty range, so the length has to be checked as well.
  EXPECT_GT(sound.Seconds(), 60);
  EXPECT_FALSE(sound.cues.empty()) << "the machines still run, muted";
  EXPECT_TRUE(std::ranges::all_of(sound.samples, [](float sample) { return sample == 0; }));
}

}  // namespace
