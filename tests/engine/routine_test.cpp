/*
 * Runs coroutines on an actor and checks when and in which order they resume. Each routine adds
 * words to the actor's one story as it passes its waits, and Told hands over that story and
 * empties it, so an expectation covers only what happened since the one before. Starting a routine
 * runs it at once to its first wait; Step then carries it on.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace {

struct Actor : Component {
  // The number after the word tells how far the routine came: 1 before the given wait, 2 after it,
  // 3 a frame later. The word is taken by value, so it lives in the coroutine across the waits.
  Routine Tell(std::string word, Wait wait, Action between = {}) {
    story += word + "1 ";
    co_await wait;
    if (between) between();
    story += word + "2 ";
    co_await NextFrame();
    story += word + "3 ";
  }
  Routine Nest(Action between) {
    co_await Tell("inner", NextFrame(), between);
    story += "outer ";
  }
  Routine Follow(RoutineHandle leader) {
    co_await leader;
    story += "follower ";
  }
  // Keeps a reference to the caller's flag across its waits, so the flag must outlive them.
  Routine Await(const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    story += "until ";
    co_await WaitWhile([&flag] { return flag; });
    story += "while ";
  }

  std::string story;
};

struct RoutineTest : EngineTest {
  std::string Told() { return std::exchange(actor.story, {}); }
  Actor& actor = Scene::Get().Create("Actor").Add<Actor>();
};

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndOnTime) {
  Step();
  actor.StartRoutine(actor.Tell("end", EndOfFrame()));
  actor.StartRoutine(actor.Tell("tenth", Seconds(0.1f)));
  actor.StartRoutine(actor.Tell("next", NextFrame()));
  actor.StartRoutine(actor.Tell("fixed", NextFixedStep()));
  EXPECT_EQ(Told(), "end1 tenth1 next1 fixed1 ");
  Step(5);
  EXPECT_EQ(Told(), "next2 end2 fixed2 end3 next3 fixed3 ");
  // The tenth of a second is up only at the sixth step, and the third word needs yet another
  // frame.
  Step();
  EXPECT_EQ(Told(), "tenth2 ");
}

TEST_F(RoutineTest, AZeroTimeScaleFreezesOnlyGameTime) {
  Time::SetScale(0);
  actor.StartRoutine(actor.Tell("game", Seconds(0.1f)));
  actor.StartRoutine(actor.Tell("real", RealSeconds(0.1f)));
  StepFor(1);
  EXPECT_EQ(Told(), "game1 real1 real2 real3 ");
}

TEST_F(RoutineTest, AConditionThatHoldsCostsNoFrame) {
  bool flag = true;
  const RoutineHandle handle = actor.StartRoutine(actor.Await(flag));
  actor.StartRoutine(actor.Follow(handle));
  Step(3);
  EXPECT_EQ(Told(), "until ");
  flag = false;
  Step();
  // The follower resumes in the same step in which the routine it awaits ends.
  EXPECT_EQ(Told(), "while follower ");
  handle.Stop();
}

TEST_F(RoutineTest, StoppingByNameStopsEveryNamesakeAndNoOther) {
  actor.StartRoutine("Work", actor.Tell("a", NextFrame()));
  actor.StartRoutine("Rest", actor.Tell("b", NextFrame()));
  actor.StartRoutine("Work", actor.Tell("c", NextFrame()));
  actor.StopRoutine("Work");
  Step(3);
  EXPECT_EQ(Told(), "a1 b1 c1 b2 b3 ");
}

// Each ending is called from inside the inner routine, which still writes inner2 before its next
// wait. Neither inner3 nor outer may follow, so the awaiting routine must end as well.
TEST_F(RoutineTest, OneThatEndsItselfRunsToItsNextWaitAndNoFurther) {
  const Action endings[] = {
      [this] { actor.StopRoutine("Self"); },
      [this] { actor.StopAllRoutines(); },
      [this] {
        actor.Owner().SetActive(false);
        // Started while the owner is inactive, this must not even write never1, nor wake when the
        // owner is active again.
        actor.StartRoutine(actor.Tell("never", NextFrame()));
        actor.Owner().SetActive(true);
      },
  };
  for (const Action& ending : endings) {
    actor.StartRoutine("Self", actor.Nest(ending));
    Step(4);
    EXPECT_EQ(Told(), "inner1 inner2 ");
    EXPECT_EQ(Routines::Get().Count(), 0u);
  }
}

TEST_F(RoutineTest, OneMayRestartItselfByName) {
  actor.StartRoutine("Self", actor.Nest([this] {
    actor.StopRoutine("Self");
    actor.StartRoutine("Self", actor.Nest({}));
  }));
  Step(4);
  // The second inner1 comes from the new routine, which starts inside the old one. The old one
  // then writes its inner2 and ends, and the new one alone goes on to outer.
  EXPECT_EQ(Told(), "inner1 inner1 inner2 inner2 inner3 outer ");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheWholeRoutine) {
  actor.StartRoutine(actor.Nest([] { throw std::runtime_error("burnt"); }));
  Step(3);
  EXPECT_EQ(Told(), "inner1 ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("burnt")));
}

}  // namespace
