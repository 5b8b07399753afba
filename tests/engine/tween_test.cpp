/*
 * Runs tweens on one box in steps of an eighth of a second, a length that adds up exactly in
 * binary, and checks values at known times. Callbacks that kill tweens or destroy the box must
 * silence what would have come after them.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace {

struct TweenTest : EngineTest {
  TweenTest() { frameTime = 0.125f; }
  float X() const { return box.LocalPosition().x; }
  Object& box = Scene::Get().Create("Box");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  int completions = 0;
  Tween::MoveLocal(box, Tween::X, 10.1f, 1).After(0.5f).OnComplete([&] { ++completions; });
  Tween::MoveLocal(box, Tween::Y, 3, 0.3f).Eased(Ease::ExpoOut);
  box.SetActive(false);
  Step(3);
  // Only 0.375 of the 0.5 seconds of delay are over, so 2.1 becomes the start: three quarters of
  // the way to 10.1 is 8.1.
  box.SetLocalPosition({2.1f, 3, 0});
  Step(5);
  EXPECT_FLOAT_EQ(X(), 8.1f);  // Quad-out is three quarters there at half time.
  EXPECT_TRUE(Tween::IsTweening(box));
  Step(9);
  EXPECT_EQ(box.LocalPosition(), Vec3(10.1f, 3, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(box));
}

TEST_F(TweenTest, LoopsPausesAndIgnoresTheTimeScaleOnlyIfUnscaled) {
  const Tween bob =
      Tween::MoveLocal(box, Tween::X, 4, 0.5f).Eased(Ease::Linear).Loops(Tween::kForever, Tween::Loop::Yoyo);
  Step(5);
  // 0.625 seconds are one leg of 0.5 and a quarter of the way back from 4.
  EXPECT_FLOAT_EQ(X(), 3);
  bob.Pause();
  Step(3);
  bob.Play();
  Step(4);
  EXPECT_FLOAT_EQ(X(), 1);

  Time::SetScale(0);
  Tween::Scale(box, Vec3(2), 0.25f).Unscaled();
  Step(2);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AKeptSequenceCanBeRestarted) {
  const Tween sequence = Tween::Sequence(box).Kept();
  // The first move ends at 0.25, the interval at 0.75 and the second move at 1, while the inserted
  // punch runs from 0.25 to 0.75.
  sequence.Append(Tween::MoveLocal(box, Tween::X, 4, 0.25f).Eased(Ease::Linear)).AppendInterval(0.5f);
  sequence.Append(Tween::MoveLocal(box, Tween::X, 1, 0.25f))
      .Insert(0.25f, Tween::PunchScale(box, Vec3(1), 0.5f, 5));
  for (int round = 0; round < 2; ++round) {
    Step();
    EXPECT_FLOAT_EQ(X(), 2);
    Step(2);
    EXPECT_GT(box.LocalScale().x, 1.5f);
    Step(5);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Restart();
  }
  Tween::KillAll(box);
  EXPECT_EQ(Tweens::Get().Count(), 0u);
}

TEST_F(TweenTest, ACallbackMayKillOrDestroyItsTarget) {
  const auto never = [] { ADD_FAILURE(); };
  Tween::Number(box, 0, 1, 0.1f, [this](float) { Tween::KillAll(box); }).OnUpdate(never).OnComplete(never);
  Tween::MoveLocal(box, Vec3(1), 0.1f).OnComplete(never);
  Step();
  EXPECT_EQ(X(), 0);

  Tween::Sequence(box)
      .OnComplete(never)
      .Append(Tween::Scale(box, Vec3(2), 0.05f).OnComplete([this] { Tween::KillAll(box); }))
      .Append(Tween::Scale(box, Vec3(3), 0.05f).OnComplete(never));
  Step();

  Tween::Scale(box, Vec3(2), 0.1f).OnComplete([this] { box.Destroy(); });
  Tween::Move(box, Vec3(1), 0.2f).OnComplete(never);
  Step();
  // A new object must not inherit the tweens of the destroyed box.
  EXPECT_FALSE(Tween::IsTweening(Scene::Get().Create("Heir")));
  Step(3);
  EXPECT_EQ(Tweens::Get().Count(), 0u);
}

}  // namespace
