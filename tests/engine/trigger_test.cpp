/*
 * Moves a walker with a round collider through a turned strip and a circle, and compares the enter
 * and exit entries that probes on the two volumes write to a shared story. WalkTo empties the
 * story before it moves, so its result covers that walk alone.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"
#include "tests/support/probe.h"

using testing::ElementsAre;

namespace {

struct TriggerTest : EngineTest {
  TriggerTest() {
    Probe::On(circle, story);
    Step();
    story.clear();
  }
  ~TriggerTest() override { engine.reset(); }

  Probe::Story WalkTo(Vec3 position) {
    story.clear();
    walker.SetPosition(position);
    Step(2);
    return story;
  }

  Probe::Story story;
  Object& walker = Spawn(R"({"position": [50, 0, 0], "Collider": {"radius": 0.5}})");
  Object& strip = Spawn(R"({"name": "Strip", "rotation": 90, "TriggerVolume": {"size": [10, 2]}})");
  Object& circle = Spawn(R"({"name": "Circle", "position": [2, 0, 0], "TriggerVolume": {"radius": 1}})");
  Probe& stripProbe = Probe::On(strip, story);
};

TEST_F(TriggerTest, ReportsEachCrossingOnceWithExitsFirst) {
  EXPECT_THAT(WalkTo({3, 0, 0}), ElementsAre("Circle:enter"));
  // Turned by 90 degrees, the strip reaches 5 along Z; with the walker's radius of 0.5, contact
  // lasts up to 5.5, so 5.4 is just inside.
  EXPECT_THAT(WalkTo({0, 0, 5.4f}), ElementsAre("Circle:exit", "Strip:enter"));
  EXPECT_THAT(WalkTo({1, 0, 0}), ElementsAre("Circle:enter"));
}

TEST_F(TriggerTest, SwitchingOnIsAnEnterAndSwitchingOffNoExit) {
  WalkTo({0, 0, 4});
  for (Object* switched : {&strip, &walker}) {
    switched->SetActive(false);
    switched->SetActive(true);
    EXPECT_THAT(WalkTo({0, 0, 4}), ElementsAre("Strip:enter"));
  }
  walker.SetActive(false);
  EXPECT_THAT(WalkTo({50, 0, 0}), ElementsAre());
}

TEST_F(TriggerTest, AVolumeHiddenByAnEarlierEnterHearsNothing) {
  stripProbe.hooks["enter"] = [this] { circle.SetActive(false); };
  // The walker touches both volumes here, but the circle is told of its disabling alone.
  EXPECT_THAT(WalkTo({1, 0, 0}), ElementsAre("Strip:enter", "Circle:disable"));
}

}  // namespace
