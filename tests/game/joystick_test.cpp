/*
 * Feeds touches to the game's joystick and to a separately spawned virtual one, then checks the
 * input they report and how the barista and the carried stack respond. Drags are given in canvas
 * units and scaled to the screen, so results do not depend on its size. A drag leaves its finger
 * down until it is lifted, which lets a test change the camera, a popup or a setting in the middle
 * of a touch.
 */
#include "game/characters/joystick.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/characters/virtual_joystick.h"
#include "game/director/follow_camera.h"
#include "game/director/touch_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/game/floor_test.h"

class JoystickTest : public FloorTest {
 protected:
  static Vec2 Start() { return Vec2(360, 400) * Canvas::ScaleFactor(); }

  // `by` is in canvas units; the rings are 100 in radius.
  void Drag(Vec2 by, int finger = 0) {
    Input::Press(finger, Start());
    Step();
    Input::Move(finger, Start() + by * Canvas::ScaleFactor());
    Step();
  }

  void Lift(int finger = 0) {
    Input::Release(finger, Start());
    Step();
  }

  // Over the whole screen, with its pad 200 across.
  VirtualJoystick& SpawnVirtualJoystick() {
    return *Spawn(R"({ "Canvas": { "sortOrder": 999 }, "children": [{
      "Widget": { "anchor": "fill" }, "Image": { "raycastTarget": true },
      "VirtualJoystick": { "bgTransform": "Pad", "joystickTransform": "Knob" },
      "children": [{ "name": "Pad", "Widget": { "size": 200 }, "children": [{ "name": "Knob", "Widget": {} }] }] }] })")
                .FindBelow<VirtualJoystick>();
  }
};

TEST_F(JoystickTest, DeadZoneLimitAndSnappingShapeTheInput) {
  struct Case {
    Vec2 drag;
    bool snaps;
    Vec2 direction;
  };
  const Case cases[] = {
      {{20, 0}, false, {}},     {{0, -21}, false, {0, -0.21f}}, {{-180, 240}, false, {-0.6f, 0.8f}},
      {{50, 87}, true, {1, 1}}, {{17, 98}, true, {0, 1}},       {{-98, -17}, true, {-1, 0}}};
  Joystick& joystick = *Singletons::Joystick;
  // The sign is dropped: a drag of 20 out of 100 gives nothing, and 21 gives 0.21. Beyond the ring
  // the length is held at 1, so (-180, 240), which is 300 long, becomes (-0.6, 0.8).
  joystick.SetDeadZone(-0.2f);
  for (const Case& c : cases) {
    // Snapping turns each axis into -1, 0 or 1. (50, 87) leans far enough from upright to count on
    // both axes, while (17, 98) counts as straight up.
    joystick.snapX = joystick.snapY = c.snaps;
    Drag(c.drag);
    EXPECT_TRUE(IsNear({joystick.Direction(), 0}, {c.direction, 0}));
    Lift();
    EXPECT_EQ(joystick.Direction(), Vec2{});
  }
}

TEST_F(JoystickTest, TheBaristaRidesAwayFromTheCameraAsFarAtAnyFrameRate) {
  for (const float rate : {15.0f, 60.0f, 144.0f}) {
    SetFrameRate(rate);
    Leave();
    Drag({0, 100});
    // Measuring starts once the ride is under way, so setting off does not blur the comparison
    // between rates.
    StepFor(0.4f);
    const Vec3 start = Barista().Owner().Position();
    // As many frames as the rate make one second, in which the barista covers 6 units at each
    // rate.
    Step(static_cast<int>(rate));
    EXPECT_TRUE(IsNear(Barista().Owner().Position() - start, Normalized(Vec3(1, 0, 1)) * 6.0f, 0.05f))
        << rate;
    Lift();
  }
}

TEST_F(JoystickTest, TheStackTrailsWhileRidingAndSettlesWhenAPanStopsTheBarista) {
  Give(ItemType::Coffee, 10);
  const Object& top = Barista().GetItems().Items().back()->Owner();
  Drag({0, 100});
  StepFor(0.5f);
  EXPECT_LT(top.LocalPosition().z, -0.4f);

  // The finger is still down; it is the camera no longer following that stops the barista. The
  // tenth coffee then settles upright above nine others, each 0.45 high.
  Singletons::followCamera->following = false;
  StepFor(0.4f);
  EXPECT_TRUE(IsNear(top.LocalPosition(), kUp * (9 * 0.45f)));
  EXPECT_FALSE(Barista().isStackItemsMove || Barista().ThisAnimator().GetBool("Segway"));
}

TEST_F(JoystickTest, TheVirtualJoystickKeepsToOneFingerAndReportsItsAngle) {
  VirtualJoystick& pad = SpawnVirtualJoystick();
  int releases = 0;
  pad.TouchInputEvent.Subscribe([&releases] { ++releases; });

  Drag({0, -500});
  Drag({50, 0}, 1);
  // The second finger's drag to the right must change nothing. Angles run anticlockwise from the
  // right, so down is 270, and the knob stops at 80 although the finger went 500.
  EXPECT_TRUE(IsNear(pad.InputVector(), -kForward));
  EXPECT_NEAR(pad.InputAngle(), 270, 0.01f);
  EXPECT_TRUE(IsNear(pad.Owner().FindChild("Pad/Knob")->LocalPosition(), {0, -80, 0}, 0.01f));
  // The finger has not moved, yet the new form turns the reported vector round from back to
  // forward.
  pad.ChangeFormRadianArray(4);
  EXPECT_TRUE(IsNear(pad.InputVector(), kForward));

  Lift(1);
  EXPECT_EQ(releases, 0);
  Lift(0);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(pad.IsMove());

  Drag({0, 50});
  EXPECT_NEAR(pad.InputAngle(), 90, 0.01f);
  // Switching touch off must let go of the pad even while the finger is down.
  pad.IsEnableTouch = false;
  Step();
  EXPECT_FALSE(pad.IsMove());
}

// A popup lets go of the pad but not of its finger, whose lift the pad still reports.
TEST_F(JoystickTest, AVirtualJoystickKeepsItsFingerThroughAPopupAndReportsItsLift) {
  VirtualJoystick& pad = SpawnVirtualJoystick();
  int releases = 0;
  pad.TouchInputEvent.Subscribe([&releases] { ++releases; });
  Drag({0, 50});
  ASSERT_TRUE(pad.IsMove());

  Object& popup =
      Spawn(R"({ "Widget": {}, "CanvasGroup": {}, "children": [{ "name": "Panel", "Widget": {} }] })");
  GameUi().OpenPopup(*popup.Find<CanvasGroup>(), *popup.FindChild("Panel"));
  Step();
  EXPECT_FALSE(pad.IsMove());
  GameUi().ClosePopup(*popup.Find<CanvasGroup>(), *popup.FindChild("Panel"));
  // A closing popup still counts as open for a while, so the move below has to wait for the count
  // to reach zero.
  ASSERT_TRUE(StepUntil([] { return GameUi().OpenPopupCount() == 0; }));
  // The old finger moves again with the popup gone, but the pad must not take it up until it has
  // been lifted and pressed anew.
  Input::Move(0, Start() + Vec2(50, 0) * Canvas::ScaleFactor());
  Step(2);
  EXPECT_FALSE(pad.IsMove());
  EXPECT_EQ(releases, 0);
  Lift();
  EXPECT_EQ(releases, 1);

  // The next press takes the pad as usual.
  Drag({50, 0});
  EXPECT_NEAR(pad.InputAngle(), 0, 0.01f);
  Lift();
  EXPECT_EQ(releases, 2);
}

TEST_F(JoystickTest, AVirtualJoystickBringsATouchManagerOnlyWhereThereIsNone) {
  TouchManager* theScenes = Singletons::touchManager;
  ASSERT_NE(theScenes, nullptr);
  const VirtualJoystick& first = SpawnVirtualJoystick();
  EXPECT_EQ(first.Owner().Find<TouchManager>(), nullptr);
  EXPECT_EQ(Singletons::touchManager.Get(), theScenes);

  theScenes->Owner().Destroy();
  // The destroyed manager leaves the singleton empty after this step, which is the condition for
  // the second joystick to bring its own.
  Step();
  ASSERT_FALSE(Singletons::touchManager);
  const VirtualJoystick& second = SpawnVirtualJoystick();
  EXPECT_EQ(Singletons::touchManager.Get(), second.Owner().Find<TouchManager>());
  // Without this, the comparison above would also pass if both sides were null.
  EXPECT_NE(Singletons::touchManager.Get(), nullptr);
}
