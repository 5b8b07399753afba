/*
 * Checks two services that a scene relies on: the measuring of the screen against the 720 by 1280
 * layout, and the record of the fingers on it. Each test adds the component to a bare scene, feeds
 * the device or the input and reads the result.
 */
#include "engine/core/device.h"
#include "game/director/device_facts.h"
#include "game/director/touch_manager.h"
#include "tests/support/engine_test.h"

namespace {

using SceneServicesTest = EngineTest;

// One side keeps its layout size and the other shrinks to the screen's shape. At 1080 by 2340 the
// height stays 1280 and the width is 1280 * 1080 / 2340 = 590.769, which is 0.8205 of 720.
TEST_F(SceneServicesTest, TheScreenIsMeasuredAgainstTheUprightLayout) {
  // A screen of just the layout's shape is the layout, exactly.
  const struct {
    glm::ivec2 screen;
    float width, height, rate, standardRate;
    bool isExact = false;
  } cases[] = {
      {{1080, 1920}, 720, 1280, 1, 1.5f, true},
      {{1350, 2400}, 720, 1280, 1, 1.875f, true},
      {{1080, 2340}, 590.769f, 1280, 0.8205f, 3.25f},
      {{1536, 2048}, 720, 960, 0.75f, 2.1333f},
  };
  for (const auto& c : cases) {
    // Set before the component is added, as its values are read straight afterwards without a
    // step.
    Device::Get().screenSize = c.screen;
    Manager& metrics = Scene::Get().Create("Metrics").Add<Manager>();
    EXPECT_NEAR(metrics.screenWidth, c.width, c.isExact ? 0 : 1e-3f) << c.screen.y;
    EXPECT_NEAR(metrics.screenHeight, c.height, c.isExact ? 0 : 1e-3f) << c.screen.y;
    EXPECT_NEAR(metrics.screenRate, c.rate, c.isExact ? 0 : 1e-4f) << c.screen.y;
    EXPECT_NEAR(metrics.standardRate, c.standardRate, 1e-4f) << c.screen.y;
    EXPECT_TRUE(IsNear(metrics.leftBottom, {-c.width / 2, -c.height / 2, 0}));
    metrics.Owner().Destroy();
    Step();
  }
}

TEST_F(SceneServicesTest, AFingerThatLiftsIsKeptUntilEveryFingerHas) {
  const TouchManager& touches = Scene::Get().Create("Touches").Add<TouchManager>();
  Input::Press(0, {10, 10});
  Input::Press(1, {20, 20});
  Step();
  Input::Release(0, {10, 10});
  Step(2);
  // The lifted finger stays in the dictionary, marked as over, for as long as another is down.
  ASSERT_EQ(touches.TouchDictionary().size(), 2);
  EXPECT_TRUE(touches.TouchDictionary().at(0).IsOver());

  Input::Release(1, {20, 20});
  Step(2);
  EXPECT_TRUE(touches.TouchDictionary().empty());
}

}  // namespace
