/*
 * Drives the engine step by step and compares what scene objects, poses, clocks and events did
 * with what is expected. The life-cycle tests attach probes that add "name:step" entries to one
 * shared story, which Told() hands over and empties. Some entries appear at once inside SetActive
 * while others wait for Step(), so where a test steps is part of what it checks. The date tests
 * need no engine: they switch the time zone for their own scope and compare moments and texts.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/probe.h"
#include "tests/support/time_zone.h"

using testing::ElementsAre;

namespace {

struct SceneTest : EngineTest {
  // Probes are given story to write to, and ending the engine may still run their last steps.
  // Members of a derived class die before its base, so the engine has to end here, while story
  // exists.
  ~SceneTest() override { engine.reset(); }

  // The object is switched before the probe goes on it, so a probe made with active = false has
  // told nothing yet; its create entry comes with the first activation.
  Probe& Make(const char* name, Object* parent = nullptr, bool active = true) {
    Object& object = Scene::Get().Create(name, parent);
    object.SetActive(active);
    return Probe::On(object, story);
  }
  Probe::Story Told() { return std::exchange(story, {}); }

  Probe::Story story;
};

TEST_F(SceneTest, RunsTheStepsOfALifeInOrder) {
  Probe& parent = Make("P", nullptr, false);
  const Ref<Probe> child = &Make("C", &parent.Owner());
  child->notesFrames = true;
  // The child is active itself but its parent is not, so a whole step passes without even a create
  // entry.
  Step();
  EXPECT_THAT(Told(), ElementsAre());

  // Creating and enabling happen inside SetActive, before any step, and the parent finishes both
  // before its child begins.
  parent.Owner().SetActive(true);
  EXPECT_THAT(Told(), ElementsAre("P:create", "P:enable", "C:create", "C:enable"));
  Step();
  parent.Owner().SetActive(false);
  EXPECT_TRUE(child->Owner().IsActive() && !child->Owner().IsActiveInScene());
  // Start belongs to the first step after creation and is not repeated: switching off and on again
  // adds disable and enable alone.
  parent.Owner().SetActive(true);
  EXPECT_THAT(Told(),
              ElementsAre("P:start", "C:start", "C:frame", "P:disable", "C:disable", "P:enable", "C:enable"));

  // Destruction waits for the next step: the child is still there after the call and gets one more
  // frame, then both are disabled before either is destroyed.
  parent.Owner().Destroy();
  EXPECT_TRUE(child);
  Step();
  EXPECT_THAT(Told(), ElementsAre("C:frame", "P:disable", "C:disable", "P:destroy", "C:destroy"));
  // A new object must not bring the reference to the destroyed one back to life.
  Make("Heir");
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, ADisableStepMayActivateReparentAndRevive) {
  Probe& parent = Make("P");
  Probe& rescued = Make("Rescued", &parent.Owner());
  Probe& other = Make("Other", nullptr, false);
  // Runs within P's disable step, before Rescued has been told anything. Moved under an active
  // object by then, Rescued stays live and has no disable entry.
  parent.hooks["disable"] = [&] {
    other.Owner().SetActive(true);
    rescued.Owner().SetParent(&other.Owner());
  };
  Told();
  parent.Owner().SetActive(false);
  EXPECT_THAT(Told(), ElementsAre("P:disable", "Other:create", "Other:enable"));
  EXPECT_TRUE(rescued.IsLive());

  other.hooks["disable"] = [&] { other.Owner().SetActive(true); };
  other.Owner().SetActive(false);
  EXPECT_THAT(Told(), ElementsAre("Other:disable", "Other:enable"));
  EXPECT_TRUE(other.IsLive() && rescued.IsLive());
}

TEST_F(SceneTest, ACreationStepMayDeactivateItsOwnObject) {
  Probe& shy = Make("Shy", nullptr, false);
  Make("Child", &shy.Owner());
  // Deactivating here cancels what would follow: Shy gets no enable or start, and its child not
  // even a create.
  shy.hooks["create"] = [&] { shy.Owner().SetActive(false); };
  shy.Owner().SetActive(true);
  Step();
  EXPECT_THAT(Told(), ElementsAre("Shy:create"));
}

TEST_F(SceneTest, LastStepsMayDestroyMoreAndAFrameStepMayDisableLaterOnes) {
  Probe& first = Make("A");
  Probe& second = Make("B");
  second.notesFrames = true;
  // A's frame step comes before B's, so B is disabled before its turn and notes no frame although
  // notesFrames is set.
  first.hooks["frame"] = [&] { second.SetEnabled(false); };
  // Destroying B while A is being destroyed extends the cleanup of the same step, so no object is
  // left when Step returns.
  first.hooks["destroy"] = [&] { second.Owner().Destroy(); };
  first.Owner().Destroy();
  first.Owner().Destroy();
  Told();
  Step();
  EXPECT_THAT(Told(), ElementsAre("A:start", "B:start", "B:disable", "A:disable", "A:destroy", "B:destroy"));
  EXPECT_EQ(Scene::Get().ObjectCount(), 0u);
}

TEST_F(SceneTest, ALoadReplacesAllButWhatIsKept) {
  EngineOptions options = TestOptions();
  options.scenes = {"next"};
  Restart(options);
  resources.Write("next.json", "{}");
  const Ref<Probe> gone = &Make("Gone");
  // Kept begins below an object that the load removes, so keeping it must also save it from its
  // parent's end.
  const Ref<Probe> kept = &Make("Kept", &gone->Owner());
  Scene::Get().KeepAcrossLoads(kept->Owner());
  Scene::Get().Load(0);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept && kept->IsLive() && Scene::Get().FindObject("next"));
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveReparenting) {
  // Turns apply about Z, then X, then Y. In the other order the next line would end at backward
  // instead of right.
  EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(IsNear(Euler(90, 90, 90) * kRight, kRight));  // Up, then forward, then right.
  EXPECT_TRUE(IsNear(EulerAngles(Euler(30, 200, -40)), {30, 200, 320}, 0.01f));
  EXPECT_TRUE(IsNear(Facing(-kUp) * kForward, -kUp));

  Object& parent = Spawn(R"({"position": [1, 2, 3], "rotation": 90, "scale": 2})");
  Object& child = Spawn(R"({"position": [5, 0, 0]})");
  child.SetParent(&parent);
  // A zero direction names no heading, so the child keeps the one it has.
  child.LookAlong({});
  EXPECT_TRUE(IsNear(child.Position(), {5, 0, 0}));
  // The offset (4, -2, -3) from the parent, turned back by 90 degrees about Y, is (3, -2, 4), and
  // the scale of 2 halves it.
  EXPECT_TRUE(IsNear(child.LocalPosition(), {1.5f, -1, 2}));
  EXPECT_TRUE(IsNear(child.Forward(), kForward));
  EXPECT_TRUE(IsNear(child.WorldScale(), Vec3(1)));

  // With a scale of zero every local position lands on the parent, so (9, 9, 9) cannot be reached
  // and the child stays at the parent's position.
  parent.SetLocalScale(Vec3(0));
  child.SetPosition({9, 9, 9});
  EXPECT_TRUE(IsNear(child.Position(), {1, 2, 3}));
  parent.SetParent(&child);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, ADeepChainFollowsItsRoot) {
  Object& root = Scene::Get().Create("Root");
  Object* tip = &root;
  for (int i = 0; i < 60; ++i) {
    tip = &Scene::Get().Create("Link", tip);
    tip->SetLocalPosition(kUp);
  }
  // Read once before the turn, so that a pose remembered from here would show up as stale in the
  // second read.
  EXPECT_TRUE(IsNear(tip->Position(), {0, 60, 0}));
  root.SetRotation(Euler(90, 0, 0));
  EXPECT_TRUE(IsNear(tip->Position(), {0, 0, 60}));
}

TEST_F(SceneTest, TimeStartsAtZeroIsCappedAndScales) {
  Step();
  EXPECT_EQ(Time::Frame(), 1);
  EXPECT_EQ(Time::Now(), 0);
  const DateTime before = WallClock::Now();
  // Game time takes no more than kLongestDelta from this step, while the wall clock moves on by
  // the whole hundred seconds.
  engine->Step(100);
  EXPECT_EQ(Time::Delta(), Time::kLongestDelta);
  EXPECT_LT(Time::SmoothDelta(), Time::Delta());
  EXPECT_EQ(WallClock::Now().seconds - before.seconds, 100);
  Time::SetScale(0);
  Step();
  EXPECT_EQ(Time::Delta() + Time::SmoothDelta(), 0);
  EXPECT_EQ(Time::UnscaledDelta(), frameTime);
}

TEST_F(SceneTest, TheWallClockKeepsTheFractionItIsSetTo) {
  const DateTime set{100, 0.75};
  WallClock::Set(set);
  // 100.75 plus 0.5 carries into the next second and gives 101.25; Now() leaves the fraction out.
  engine->Step(0.5);
  EXPECT_EQ(WallClock::PreciseNow(), (DateTime{101, 0.25}));
  EXPECT_EQ(WallClock::PreciseNow().SecondsSince(set), 0.5);
  EXPECT_EQ(WallClock::Now(), DateTime{101});
}

TEST(DateTimeTest, ParsesOnlyPossibleDates) {
  const TimeZoneScope utc("UTC");
  EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:58")->ToString(), "2028-02-29 23:59:58+00:00");
  // Among these are a leap day in a common year, an hour of 24, missing seconds, and offsets with
  // one hour digit, 60 minutes, no sign or a negative zero.
  for (const char* bad :
       {"", "2026-02-29 00:00:00", "2026-06-01 24:00:00", "01.06.2026 12:00:00", "2026-06-01 12:00",
        "2026-02-29 00:00:00+00:00", "2026-06-01 12:00:00+9:00", "2026-06-01 12:00:00+09:60",
        "2026-06-01 12:00:00 09:00", "2026-06-01 12:00:00+24:00", "2026-06-01 12:00:00-00:00",
        "2026-06-01 12:00:00Z", "2026-06-01 12:00:00+09:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

// A stamp with an offset names that moment in any zone; one without, as older saves have them, is the local
// time of the zone in TZ, with the offset that it has at that time of year.
TEST(DateTimeTest, AStampNamesTheSameMomentWhereverItIsRead) {
  // Local time minus offset gives the moment: 17:45 in Kathmandu less 5:45 is 12:00 UTC. An offset
  // in the text outweighs the zone and is kept for writing, so 23:30-05:00 read in Berlin is 04:30
  // UTC on the next day, yet is written with -05:00 again.
  const struct {
    const char* zone;
    const char* text;
    DateTime moment;
    const char* written;
  } kCases[] = {
      {"UTC", "2026-06-01 12:00:00", DateTime::From(2026, 6, 1, 12), "2026-06-01 12:00:00+00:00"},
      {"UTC", "2026-06-01T21:00:00+09:00", DateTime::From(2026, 6, 1, 12), "2026-06-01 21:00:00+09:00"},
      {"Pacific/Kiritimati", "2026-06-01 12:00:00+00:00", DateTime::From(2026, 6, 1, 12),
       "2026-06-01 12:00:00+00:00"},
      {"Pacific/Honolulu", "2026-06-01 02:00:00", DateTime::From(2026, 6, 1, 12),
       "2026-06-01 02:00:00-10:00"},
      {"Asia/Tokyo", "2026-06-01 21:00:00", DateTime::From(2026, 6, 1, 12), "2026-06-01 21:00:00+09:00"},
      {"Asia/Kathmandu", "2026-06-01 17:45:00", DateTime::From(2026, 6, 1, 12), "2026-06-01 17:45:00+05:45"},
      {"America/St_Johns", "2026-06-01 09:30:00", DateTime::From(2026, 6, 1, 12),
       "2026-06-01 09:30:00-02:30"},
      {"Europe/Berlin", "2026-01-15 13:00:00", DateTime::From(2026, 1, 15, 12), "2026-01-15 13:00:00+01:00"},
      {"Europe/Berlin", "2026-07-15 14:00:00", DateTime::From(2026, 7, 15, 12), "2026-07-15 14:00:00+02:00"},
      {"Europe/Berlin", "2026-12-31 23:30:00-05:00", DateTime::From(2027, 1, 1, 4, 30),
       "2026-12-31 23:30:00-05:00"},
  };
  for (const auto& [zone, text, moment, written] : kCases) {
    const TimeZoneScope inZone(zone);
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    ASSERT_TRUE(parsed) << text << " in " << zone;
    EXPECT_EQ(parsed->seconds, moment.seconds) << text << " in " << zone << " is " << parsed->ToString();
    EXPECT_EQ(parsed->ToString(), written) << text << " in " << zone;

    // What is written back is read as the same moment again, also in a zone half a world away.
    TimeZoneScope::Set("Pacific/Chatham");
    const std::optional<DateTime> again = DateTime::Parse(parsed->ToString());
    ASSERT_TRUE(again) << parsed->ToString();
    EXPECT_EQ(again->seconds, moment.seconds) << written;
    EXPECT_EQ(again->ToString(), written);
  }
}

// Whatever the zone does meanwhile, the clock's moments are as far apart as the time that passed.
TEST(DateTimeTest, TheMachinesClockMeasuresAbsencesAcrossZonesAndDaylightSaving) {
  const struct {
    const char* left;
    DateTime leftAt;
    const char* back;
    const char* shownLeft;
    const char* shownBack;
  } kCases[] = {
      {"UTC", DateTime::From(2026, 6, 1, 12), "Pacific/Kiritimati", "2026-06-01 12:00:00+00:00",
       "2026-06-02 02:00:02+14:00"},
      {"UTC", DateTime::From(2026, 6, 1, 12), "Pacific/Honolulu", "2026-06-01 12:00:00+00:00",
       "2026-06-01 02:00:02-10:00"},
      // Berlin's clocks go back an hour at 01:00 UTC on the last Sunday of October, and on in March.
      {"Europe/Berlin", DateTime::From(2026, 10, 25, 0, 59, 59), "Europe/Berlin", "2026-10-25 02:59:59+02:00",
       "2026-10-25 02:00:01+01:00"},
      {"Europe/Berlin", DateTime::From(2026, 3, 29, 0, 59, 59), "Europe/Berlin", "2026-03-29 01:59:59+01:00",
       "2026-03-29 03:00:01+02:00"},
  };
  for (const auto& [left, leftAt, back, shownLeft, shownBack] : kCases) {
    TimeZoneScope zone(left);
    const DateTime gone = InSystemZone(leftAt);
    const std::string written = gone.ToString();
    zone.Set(back);
    const DateTime returned = InSystemZone({leftAt.seconds + 2});
    EXPECT_EQ(written, shownLeft);
    EXPECT_EQ(returned.ToString(), shownBack);
    // Compares moments, not clock readings: on the October night the clock goes from 02:59:59 to
    // 02:00:01, which would make -3598 seconds.
    EXPECT_EQ(returned.SecondsSince(gone), 2) << shownLeft << " to " << shownBack;
    EXPECT_LT(gone, returned) << shownLeft << " to " << shownBack;
    const std::optional<DateTime> stored = DateTime::Parse(written);
    ASSERT_TRUE(stored) << written;
    EXPECT_EQ(returned.SecondsSince(*stored), 2) << written << " to " << shownBack;
  }
}

TEST_F(SceneTest, SubscribersMayLeaveJoinAndRaiseDuringAnEvent) {
  Event<int> event;
  std::string heard;
  Subscription first{}, second{};
  first = event.Subscribe([&](int n) {
    // The handler goes on using its captures after it has left, so leaving must not destroy it
    // while it runs.
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    for (int i = 0; i < 20; ++i) event.Subscribe([](int) {});
    heard += fmt::format("a{} ", n);
    // This inner raise reaches Owner's handler with 2 before the outer one gets there with 1,
    // hence c2 before c1.
    event.Raise(n + 1);
  });
  second = event.Subscribe([&](int) { heard += "never "; });
  Object& owner = Scene::Get().Create("Owner");
  event.Subscribe(&owner, [&](int n) { heard += fmt::format("c{} ", n); });
  event.Raise(1);
  // The last handler was subscribed with this owner, so it is gone with it and the raise of 3 adds
  // nothing.
  owner.Destroy();
  Step();
  event.Raise(3);
  EXPECT_EQ(heard, "a1 c2 c1 ");
}

}  // namespace
