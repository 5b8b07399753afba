/*
 * Drives the transform movers, the camera controller, the coroutine waits and the easing curves in
 * steps of a quarter second, so that four steps make one second. One rig holds all the movers, a
 * box to move and two named goals, "end" and "top". Most tests start a change, step partway to
 * compare a position worked out by hand, then step to the end.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "foundation/stock_components.h"
#include "foundation/tween/camera_controller.h"
#include "foundation/tween/ease_util.h"
#include "foundation/tween/simple_transformer.h"
#include "foundation/tween/simple_transformer2.h"
#include "foundation/util/behaviour_extensions.h"
#include "foundation/util/helper.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using namespace Velquin::Util::SimpleTF;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

struct MotionTest : EngineTest {
  MotionTest() {
    // A quarter is exact in binary, so adding up frames reaches whole seconds without error and
    // times can be compared for equality.
    frameTime = 0.25f;
    RegisterStockComponents(Scene::Get());
    // "even" runs straight, while "over" reaches 2 at half time before it comes back to 1. The
    // text is pasted into all three movers, so they share the same keys.
    const std::string curves =
        R"([{"key": "even", "curve": "Linear"}, {"key": "over", "curve": [[0, 0], [0.5, 2], [1, 1]]}])";
    // The null among the infos checks that an empty entry is passed over.
    rig = &Spawn(fmt::format(R"({{
      "SimpleTransformer": {{"target": "Box", "infos": ["End", "Top"], "curves": {0}}},
      "SimpleTransformer2": {{"infos": ["End", null, "Top"], "curves": {0}}},
      "CameraController": {{"cameraInfos": [{{"key": "end", "infoCollector": "End"}}], "curveInfos": {0}}},
      "children": [{{"name": "Box", "Camera": {{"fieldOfView": 20}}}},
        {{"name": "End", "position": [8, 0, 0], "rotation": 90, "SimpleTransformInfo": {{"key": "end"}}, "CameraInfo": {{}}}},
        {{"name": "Top", "position": [0, 8, 0], "SimpleTransformInfo": {{"key": "top"}}}}]}})",
                             curves));
    box = rig->FindChild("Box");
    mover = rig->Find<SimpleTransformer2>();
    Step();
  }

  Object* rig;
  Object* box;
  SimpleTransformer2* mover;
  int finished = 0;
  const Action finish = [this] { ++finished; };
};

TEST_F(MotionTest, AChangeOvershootsOnlyIfUnclampedAndFollowsItsEnd) {
  for (const bool isClamped : {true, false}) {
    mover->Change(box, 9, 1, "top", "end", "over", finish, isClamped);
    Step(2);
    // At half time the curve gives 2. From {0, 8, 0} to {8, 0, 0} that is twice the way, {16, -8,
    // 0}; when clamped it stops at the goal.
    EXPECT_TRUE(IsNear(box->Position(), isClamped ? Vec3(8, 0, 0) : Vec3(16, -8, 0)));
    Step(2);
  }
  mover->Change(box, SimpleTransformer2::Position, 1, "top", "even", finish);
  // The goal moves after the change has begun, and the box must end where the goal is now, not
  // where it was.
  rig->FindChild("Top")->SetPosition({1, 2, 3});
  Step(4);
  EXPECT_EQ(box->Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(IsNear(box->Forward(), kForward));
  EXPECT_EQ(finished, 3);
}

TEST_F(MotionTest, AFailedChangeSaysWhyAndStillCallsBack) {
  mover->Change(nullptr, 1, 1, "end", "even", finish);
  // The start key is unknown as well, but the missing curve is what gets reported.
  mover->Change(box, 1, 1, "nowhere", "end", "", finish);
  mover->Change(box, 0, 1, "end", "even", finish);
  mover->ChangePositionBezier(box, {}, 1, "nowhere", "end", "even", finish);
  // A failed change still calls back once, so a caller waiting for the end is not left hanging.
  EXPECT_EQ(finished, 4);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다.",
                          EndsWith("커브 정보의 키가 없습니다."), EndsWith("option: 0"),
                          "[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: nowhere"));
}

TEST_F(MotionTest, ABezierFlightBendsAndAShakeEndsWhereItBegan) {
  mover->ChangePositionBezier(box, {}, 1, "top", "end", "even");
  Step(2);
  // The path starts at the origin, and halfway the three points weigh 1/4, 1/2 and 1/4: half of
  // {0, 8, 0} plus a quarter of {8, 0, 0}.
  EXPECT_TRUE(IsNear(box->Position(), {2, 4, 0}));
  Step(2);
  mover->Shake(box, 1.5f, 3, 1);
  Step();
  EXPECT_NEAR(glm::distance(box->Position(), {8, 0, 0}), 0.5f, 1e-3f);
  Step(7);
  // The exact comparison asks for the starting point itself, not a sum of small offsets that
  // nearly cancel out.
  EXPECT_EQ(box->Position(), Vec3(8, 0, 0));
}

TEST_F(MotionTest, EachChannelRunsOneChange) {
  auto& single = *rig->Find<SimpleTransformer>();
  single.ChangePosition("end", "even", 0, 5);
  single.ChangeRotation("end", "even", 0, 1);
  // World and local position share a channel, so this replaces the five second move, while the
  // rotation runs on. After one second, half of it spent waiting, the box is halfway to {0, 8, 0}.
  single.ChangeLocalPosition("top", "even", 0.5f, 1);
  Step(4);
  EXPECT_TRUE(IsNear(box->Position(), {0, 4, 0}));
  EXPECT_TRUE(IsNear(box->Forward(), kRight));
  // Jumping also ends the move under way; otherwise the next four steps would carry the box off
  // again.
  single.ChangePositionImmediate("end");
  single.ChangeLocalScaleImmediate("nowhere");
  Step(4);
  EXPECT_EQ(box->Position(), Vec3(8, 0, 0));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::StartsWith("[SimpleTF.SimpleTransformer.ChangeLocalScaleImmediate]")));
}

TEST_F(MotionTest, TheCamerasViewWidensEvenlyAndAMissingCurveJumps) {
  auto& controller = *rig->Find<SimpleCC::CameraController>();
  controller.CameraMoveTo("end", "over", 1);
  Step(2);
  // The curve is at 2 here, but the position is held at the goal. The field of view ignores the
  // curve and goes by time: halfway from 20 to 60 is 40.
  EXPECT_TRUE(IsNear(box->Position(), {8, 0, 0}));
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 40);
  controller.CameraMoveTo("end", "none", 1);
  Step();
  // Without its curve the camera goes straight to the goal, so the view is at its final width
  // after one step.
  EXPECT_EQ(Camera::Main()->fieldOfView, 60);
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("curve: none")));
}

TEST_F(MotionTest, PopInsEndAtRest) {
  // Moves the clock off zero, where the hop would not play.
  Step();
  Helper::UnlockFloorAnimation(*box);
  Step();
  EXPECT_EQ(box->LocalPosition().y, 0.5f);
  Step(4);
  Helper::CreateAnimationY(*box, 0.3f);
  EXPECT_EQ(box->LocalScale().y, 0);
  Step(4);
  // One sum covers both: the position is back at 0 and the scale is at 1.
  EXPECT_EQ(box->LocalPosition() + box->LocalScale(), Vec3(1));
}

TEST_F(MotionTest, AHopKeepsTheScaleItFindsAndOnlyTheFirstFrameSetsIt) {
  // The test rests on the fixture's single step leaving the clock at zero, so this is checked
  // first.
  ASSERT_EQ(Time::Now(), 0);
  box->SetLocalScale(Vec3(2));
  Helper::UnlockFloorAnimation(*box);
  EXPECT_EQ(box->LocalScale(), Vec3(1));
  Step(2);
  EXPECT_EQ(box->LocalPosition().y, 0) << "no hop in the first frame";

  box->SetLocalScale(Vec3(2));
  Helper::UnlockFloorAnimation(*box);
  // Past the first frame the scale is left alone and the hop plays.
  EXPECT_EQ(box->LocalScale(), Vec3(2));
  Step();
  EXPECT_EQ(box->LocalPosition().y, 0.5f);
  Step(4);
  EXPECT_EQ(box->LocalScale(), Vec3(2));
  EXPECT_EQ(box->LocalPosition().y, 0);
}

TEST_F(MotionTest, CombinedWaitsEndWhenTheyShould) {
  using namespace CoroutineUtil;
  const struct {
    Routine (*wait)(double, const Predicate&);
    // The condition holds for one second from the start. "Or" ends with whichever comes first and
    // "And" with whichever comes last, so two seconds or while gives 1, but half a second and
    // while also gives 1. An "Until" is met at once here, leaving either nothing or the bare time
    // to wait for.
    double seconds, ends;
  } cases[] = {{WaitForSecondsOrUntil, 2, 0},     {WaitForSecondsAndUntil, 0.5, 0.5},
               {WaitForSecondsOrWhile, 0.5, 0.5}, {WaitForSecondsOrWhile, 2, 1},
               {WaitForSecondsAndWhile, 0.5, 1},  {WaitForSecondsUnscaledAndWhile, 2, 2}};
  for (const auto& c : cases) {
    const double start = Time::Now();
    const RoutineHandle handle =
        mover->StartRoutine(c.wait(c.seconds, [start] { return Time::Now() < start + 1; }));
    ASSERT_TRUE(StepUntil([handle] { return !handle.IsRunning(); }));
    EXPECT_EQ(Time::Now() - start, c.ends);
  }
}

TEST_F(MotionTest, ASignalEndsOneWaitAndADelayedCallCanBeRescheduled) {
  CoroutineWaiter waiter;
  const RoutineHandle first = mover->StartRoutine(waiter.Wait()), second = mover->StartRoutine(waiter.Wait());
  waiter.Signal();
  Step(2);
  // A signal is used up by one waiter, the one that came first.
  EXPECT_TRUE(!first.IsRunning() && second.IsRunning());
  // No further signal will come, so the second wait has to be stopped by hand.
  second.Stop();

  struct Bell : Invoker {
    Bell() {
      // Invoke finds methods by name, so the method has to be entered under that name first.
      AddMethod("Ring", [this] { ++rings; });
    }
    int rings = 0;
  };
  Bell& bell = box->Add<Bell>();
  bell.Invoke("Ring", 0.25f);
  // The call due after 0.25 seconds is dropped. Nothing rings by 0.75, and by 1.5 it has rung
  // once, not twice.
  BehaviourExtensions::CancelAndInvoke(bell, "Ring", 1);
  Step(3);
  EXPECT_EQ(bell.rings, 0);
  Step(3);
  EXPECT_EQ(bell.rings, 1);
}

TEST(EaseUtilTest, KeepsItsInexactEndsAndUnevenKeys) {
  using namespace EaseUtil;
  // The curve starts at 2 to the power of -10 instead of 0, and the test holds it to that.
  EXPECT_EQ(ExpoIn(0), 1.0f / 1024);
  EXPECT_NEAR(ElasticOut(1), 1.000488f, 1e-6f);
  EXPECT_GT(BounceOut(1), 1);
  EXPECT_NEAR(BackIn(0.42f), -0.1f, 1e-3f);
  Curve curve;
  ToAnimationCurve(&curve, Ease::QuadIn, Ease::Linear, 0.4f, 5, {});
  ASSERT_EQ(curve.keys.size(), 5u);
  EXPECT_EQ(curve.keys[3].time, 0.6f);
  // 0.2 is halfway through the first part, which covers 0.4 of the whole: 0.5 squared is 0.25,
  // times 0.4 gives 0.1.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.1f);
  // Past the last key the curve keeps its final value.
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
}

}  // namespace
