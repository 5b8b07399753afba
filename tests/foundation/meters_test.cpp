/*
 * Covers the frame rate meter, the pointer tracker and the benchmark helper by stepping simulated
 * frames and comparing what they report. Frames last a sixtieth of a second unless a test sets
 * `frameTime`, so the averages can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/util/benchmark_util.h"
#include "foundation/util/frame_helper.h"
#include "foundation/util/simple_mouse_input.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

using MetersTest = EngineTest;

TEST_F(MetersTest, TheFrameMeterReportsItsAverageOnlyOnceTheWindowIsFull) {
  FrameHelper meter;
  std::vector<float> reports;
  FrameHelper::AddOnChangeFrameListener([&reports](float average) { reports.push_back(average); });
  FrameHelper::Init(true, 30);
  // Stopping the game clock shows that the meter does not depend on scaled time.
  Time::SetScale(0);
  Step(15);
  // The sum is divided by the whole window from the start: 15 frames at 60 over 30 places give 30.
  EXPECT_NEAR(meter.AvgFPS, 30, 0.01);
  // The first frame has passed, so this no longer changes the settings.
  FrameHelper::Init(false, 0);
  Step(15);
  EXPECT_TRUE(meter.ValidAvgFPS);
  EXPECT_EQ(meter.MaxFPS, 0);
  EXPECT_TRUE(reports.empty());

  meter.Visible = true;
  frameTime = 1.0f / 40;
  Step(3);
  // Two slower frames are in the window by then: (28 * 60 + 2 * 40) / 30 = 58.67. The text cuts
  // this to 58. The lowest and highest rates leave out the frames that filled the window, so both
  // are 40.
  EXPECT_THAT(reports, ElementsAre(testing::FloatNear(58.67f, 0.01f)));
  EXPECT_THAT(Scene::Get().Find<Text>()->GetText(),
              MatchesRegex(".*>58 FPS .AVG.*>40 FPS .MIN.*>40 FPS .MAX."));
}

TEST_F(MetersTest, TheFrameMeterAveragesAsTheLastInitBeforeItsFirstFrameSays) {
  const struct {
    bool firstUseAvg;
    int firstCount;
    bool useAvg;
    int count;
  } cases[] = {{false, 0, true, 4}, {true, 30, true, 4}, {true, 4, false, 4}, {true, 4, true, 0}};
  for (const auto& c : cases) {
    FrameHelper meter;
    FrameHelper::Init(c.firstUseAvg, c.firstCount);
    FrameHelper::Init(c.useAvg, c.count);
    Step(4);
    const bool averages = c.useAvg && c.count > 0;
    EXPECT_EQ(meter.ValidAvgFPS, averages) << c.useAvg << c.count;
    EXPECT_NEAR(meter.AvgFPS, averages ? 60 : 0, 0.01) << c.useAvg << c.count;
    // The meter's object must go before the next case, which then starts with a first frame of its
    // own.
    Scene::Get().FindObject("[FrameHelper]")->Destroy();
    Step();
  }
}

TEST_F(MetersTest, ThePointerTrackerFollowsAPressUntilItIsReleased) {
  std::string calls;
  SimpleMouseInput mouse;
  mouse.Init([&](Vec3) { calls += 'D'; }, [&](Vec3) { calls += 'M'; }, [&](Vec3) { calls += 'U'; });
  const auto run = [&](int frames) {
    for (; frames > 0; --frames) {
      // The step comes first so that the tracker reads the input of the new frame.
      Step();
      mouse.Update();
    }
  };
  Input::Press(0, {10, 10});
  run(2);
  Input::Release(0, {30, 15});
  run(2);
  EXPECT_EQ(calls, "DMU");
  // Measured from press to release: 30 - 10 and 15 - 10.
  EXPECT_EQ(mouse.MoveDistance(), Vec3(20, 5, 0));

  Input::Press(0, {});
  run(1);
  // Drops the press while the button is still down, so neither a move nor a release is reported
  // afterwards.
  mouse.ReleaseMouse();
  run(2);
  EXPECT_EQ(calls, "DMUD");
}

TEST_F(MetersTest, ABenchmarkRunsItsJobAndReports) {
  unsigned sum = 0;
  BenchmarkUtil::Check("sum", 4, [&sum](unsigned i) { sum += i; });
  // The job gets its index, from 0 to 3.
  EXPECT_EQ(sum, 6);
  EXPECT_THAT(
      logged.back(),
      MatchesRegex(R"(\[BenchmarkUtil\] sum : [0-9]+ ms, [0-9]+ ticks, 4 times, isHighResolution true)"));
  BenchmarkUtil::Check("none", 1, std::function<void()>());
  EXPECT_THAT(TakeErrors(), ElementsAre("[BenchmarkUtil] none : job is null"));
}

}  // namespace
