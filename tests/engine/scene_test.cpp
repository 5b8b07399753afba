#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/probe.h"

using testing::ElementsAre;

namespace {

struct SceneTest : EngineTest {
  ~SceneTest() override { engine.reset(); }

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
  Step();
  EXPECT_THAT(Told(), ElementsAre());

  parent.Owner().SetActive(true);
  EXPECT_THAT(Told(), ElementsAre("P:create", "P:enable", "C:create", "C:enable"));
  Step();
  parent.Owner().SetActive(false);
  EXPECT_TRUE(child->Owner().IsActive() && !child->Owner().IsActiveInScene());
  parent.Owner().SetActive(true);
  EXPECT_THAT(Told(),
              ElementsAre("P:start", "C:start", "C:frame", "P:disable", "C:disable", "P:enable", "C:enable"));

  parent.Owner().Destroy();
  EXPECT_TRUE(child);
  Step();
  EXPECT_THAT(Told(), ElementsAre("C:frame", "P:disable", "C:disable", "P:destroy", "C:destroy"));
  Make("Heir");
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, ADisableStepMayActivateReparentAndRevive) {
  Probe& parent = Make("P");
  Probe& rescued = Make("Rescued", &parent.Owner());
  Probe& other = Make("Other", nullptr, false);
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
  shy.hooks["create"] = [&] { shy.Owner().SetActive(false); };
  shy.Owner().SetActive(true);
  Step();
  EXPECT_THAT(Told(), ElementsAre("Shy:create"));
}

TEST_F(SceneTest, LastStepsMayDestroyMoreAndAFrameStepMayDisableLaterOnes) {
  Probe& first = Make("A");
  Probe& second = Make("B");
  second.notesFrames = true;
  first.hooks["frame"] = [&] { second.SetEnabled(false); };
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
  const Ref<Probe> kept = &Make("Kept", &gone->Owner());
  Scene::Get().KeepAcrossLoads(kept->Owner());
  Scene::Get().Load(0);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept && kept->IsLive() && Scene::Get().FindObject("next"));
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveReparenting) {
  EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(IsNear(Euler(90, 90, 90) * kRight, kRight));  // Up, then forward, then right.
  EXPECT_TRUE(IsNear(EulerAngles(Euler(30, 200, -40)), {30, 200, 320}, 0.01f));
  EXPECT_TRUE(IsNear(Facing(-kUp) * kForward, -kUp));

  Object& parent = Spawn(R"({"position": [1, 2, 3], "rotation": 90, "scale": 2})");
  Object& child = Spawn(R"({"position": [5, 0, 0]})");
  child.SetParent(&parent);
  child.LookAlong({});
  EXPECT_TRUE(IsNear(child.Position(), {5, 0, 0}));
  EXPECT_TRUE(IsNear(child.LocalPosition(), {1.5f, -1, 2}));
  EXPECT_TRUE(IsNear(child.Forward(), kForward));
  EXPECT_TRUE(IsNear(child.WorldScale(), Vec3(1)));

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
  EXPECT_TRUE(IsNear(tip->Position(), {0, 60, 0}));
  root.SetRotation(Euler(90, 0, 0));
  EXPECT_TRUE(IsNear(tip->Position(), {0, 0, 60}));
}

TEST_F(SceneTest, TimeStartsAtZeroIsCappedAndScales) {
  Step();
  EXPECT_EQ(Time::Frame(), 1);
  EXPECT_EQ(Time::Now(), 0);
  const DateTime before = WallClock::Now();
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
  engine->Step(0.5);
  EXPECT_EQ(WallClock::PreciseNow(), (DateTime{101, 0.25}));
  EXPECT_EQ(WallClock::PreciseNow().SecondsSince(set), 0.5);
  EXPECT_EQ(WallClock::Now(), DateTime{101});
}

TEST(DateTimeTest, ParsesOnlyPossibleDates) {
  EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:58")->ToString(), "2028-02-29 23:59:58");
  for (const char* bad :
       {"", "2026-02-29 00:00:00", "2026-06-01 24:00:00", "01.06.2026 12:00:00", "2026-06-01 12:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST_F(SceneTest, SubscribersMayLeaveJoinAndRaiseDuringAnEvent) {
  Event<int> event;
  std::string heard;
  Subscription first{}, second{};
  first = event.Subscribe([&](int n) {
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    for (int i = 0; i < 20; ++i) event.Subscribe([](int) {});
    heard += fmt::format("a{} ", n);
    event.Raise(n + 1);
  });
  second = event.Subscribe([&](int) { heard += "never "; });
  Object& owner = Scene::Get().Create("Owner");
  event.Subscribe(&owner, [&](int n) { heard += fmt::format("c{} ", n); });
  event.Raise(1);
  owner.Destroy();
  Step();
  event.Raise(3);
  EXPECT_EQ(heard, "a1 c2 c1 ");
}

}  // namespace
