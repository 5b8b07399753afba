/*
 * Each test plays whole games through Playtest and judges them by the JSON report that comes back.
 * Play fails the test when a run does not pass, yet still returns its report. Runs in a row
 * continue the same save, because the data folder outlives them; a test that needs a new game
 * replaces the folder first.
 */
#include "tools/playtest/playtest.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/temporary_folder.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

// Each run starts the game afresh on the same data folder.
struct PlaytestTest : testing::Test {
  nlohmann::json Play(PlaytestOptions options) {
    options.dataFolder = data->Path();
    const PlaytestResult result = Playtest(options);
    EXPECT_TRUE(result.Passed()) << result.report;
    return nlohmann::json::parse(result.report);
  }

  std::optional<TemporaryFolder> data{std::in_place};
};

TEST_F(PlaytestTest, TheFirstTableIsClearedAtAnyFrameRate) {
  for (const int rate : {15, 60, 144}) {
    data.emplace();
    Play({.untilGuide = 13, .seconds = 150, .framesPerSecond = rate});
  }
}

TEST_F(PlaytestTest, TheSameOptionsGiveTheSameGame) {
  const auto hashFor = [this](uint64_t seed) {
    // Without a new folder the second run would continue the first one's save, and equal seeds
    // could not give equal hashes.
    data.emplace();
    return Play({.seconds = 150, .seed = seed, .framesPerSecond = 30})["state_hash"];
  };
  const auto first = hashFor(1);
  EXPECT_EQ(hashFor(1), first);
  EXPECT_NE(hashFor(2), first);
}

TEST_F(PlaytestTest, TheTutorialSurvivesARestartAtEveryStep) {
  // The folder is kept, so each run picks up the save of the one before and has one more step to
  // reach. The loop stops at the first failure, as later runs would build on it.
  for (int step = 1; step <= 25 && !HasFailure(); ++step)
    Play({.untilGuide = step, .seconds = 400, .framesPerSecond = 20});
}

TEST_F(PlaytestTest, TheMonkeyCannotStrandTheTutorial) {
  for (const int step : {0, 7, 14, 19}) {
    Play({.untilGuide = step, .seconds = 900, .framesPerSecond = 20});
    // The monkey plays on in the save just made, and the next scripted run has to get further from
    // whatever it left.
    Play({.player = PlayerKind::Monkey, .seconds = 200, .seed = uint64_t{1} + step, .framesPerSecond = 20});
  }
  Play({.untilGuide = 25, .seconds = 900, .framesPerSecond = 20});
}

TEST_F(PlaytestTest, AFinishedCafeKeepsSellingByItself) {
  Play({.takesVideos = true, .untilCafes = 1, .seconds = 2400, .framesPerSecond = 20});
  const int64_t before =
      Play({.player = PlayerKind::Idle, .seconds = 600, .framesPerSecond = 20})["coins_in_piles"];
  // Both idle runs share the save, so the last 120 seconds alone must add more than 200 coins to
  // the piles.
  EXPECT_GT(Play({.player = PlayerKind::Idle, .seconds = 120, .framesPerSecond = 20})["coins_in_piles"],
            before + 200);
}

TEST_F(PlaytestTest, AllFiveCafesAreCompletedAtTheirPace) {
  if (kIsSanitized) GTEST_SKIP() << "three game hours; scripts/soak plays them under the sanitizers";
  const auto report = Play({.untilCafes = 5, .seconds = 21600, .framesPerSecond = 30});
  // The least and most minutes for each cafe, both inclusive. The upper bounds add up to 195
  // minutes, well within the 360 that the run may take.
  const std::pair<int, int> minutes[] = {{15, 25}, {20, 35}, {25, 40}, {25, 45}, {30, 50}};
  for (size_t cafe = 0; cafe < report["cafe_minutes"].size(); ++cafe) {
    EXPECT_GE(report["cafe_minutes"][cafe], minutes[cafe].first) << "cafe " << cafe;
    EXPECT_LE(report["cafe_minutes"][cafe], minutes[cafe].second) << "cafe " << cafe;
    EXPECT_LE(report["longest_wait_seconds"][cafe], cafe == 0 ? 90 : 180) << "cafe " << cafe;
  }
}

// Small steps once left the barista standing on a corner of the navigation mesh in the third cafe, and long
// ones between a guest in line and a wall in the fifth.
TEST_F(PlaytestTest, TheBaristaIsNeverHeldAtAHighOrALowFrameRate) {
  if (kIsSanitized) GTEST_SKIP() << "four game hours, at 144 and 15 frames a second";
  Play({.untilCafes = 3, .seconds = 5400, .seed = 4, .framesPerSecond = 144});
  data.emplace();
  const auto report = Play({.untilCafes = 5, .seconds = 21600, .seed = 16, .framesPerSecond = 15});
  for (const auto& wait : report["longest_wait_seconds"]) EXPECT_LE(wait, 180);
}

}  // namespace
