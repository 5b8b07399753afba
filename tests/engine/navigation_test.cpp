/*
 * Walks agents over a flat floor and checks their routes, arrivals and spacing while obstacles
 * come and go. The fixture spawns the floor, and its helpers add agents and blocks as JSON
 * objects. Setting a destination starts a walk, and stepping the game moves the agent until its
 * status says it has arrived or has no path. Conditions that must hold along the way are checked
 * inside the StepUntil callbacks.
 */
#include "engine/navigation/navigation.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "tests/support/engine_test.h"

namespace {

using Status = NavAgent::Status;

struct NavigationTest : EngineTest {
  // The floor is centred on the origin and reaches from -15 to 15 on both axes.
  NavigationTest() { Spawn(R"({"NavSurface": {"shapes": [{"size": [30, 30]}]}})"); }

  NavAgent& AgentAt(float x, float z) {
    return *Spawn(fmt::format(R"({{"position": [{}, 0, {}], "NavAgent": {{}}}})", x, z)).Find<NavAgent>();
  }
  // The position is the block's centre, and width runs along x, depth along z.
  Object& Block(float x, float z, float width, float depth) {
    return Spawn(
        fmt::format(R"({{"position": [{}, 0, {}], "NavObstacle": {{"shapes": [{{"size": [{}, {}]}}]}}}})", x,
                    z, width, depth));
  }
  // Gives false if the time runs out first.
  bool Arrives(NavAgent& agent, float seconds = 20) {
    return StepUntil([&agent] { return agent.GetStatus() == Status::Arrived; }, seconds);
  }
};

TEST_F(NavigationTest, WalksRoundFurnitureThatAppearsInItsWay) {
  NavAgent& agent = AgentAt(-10, 1);
  agent.SetDestination({10, 0, 1});
  EXPECT_NEAR(agent.RemainingDistance(), 20, 0.01f);
  StepFor(1);
  EXPECT_TRUE(IsNear(agent.Owner().Forward(), kRight));

  // Covers x from -1 to 1 and z from -5 to 5, right across the agent's straight line at z = 1.
  Block(0, 0, 2, 10);
  EXPECT_GT(agent.RemainingDistance(), 18);
  EXPECT_TRUE(StepUntil([&agent] {
    const Vec3 at = glm::abs(agent.Owner().Position());
    // The agent's centre must keep 0.2 clear of the block. Taking absolute values lets one test
    // serve all four sides.
    EXPECT_TRUE(at.x > 1.2f || at.z > 5.2f);
    return agent.GetStatus() == Status::Arrived;
  }));
  EXPECT_TRUE(IsNear(agent.Owner().Position(), {10, 0, 1}));
}

TEST_F(NavigationTest, ArrivesAtAPointInsideACounterFromTheSideItCanReach) {
  Block(0, 0, 30, 2);
  NavAgent& agent = AgentAt(3, -8);
  agent.SetDestination({3, 0, 0.5f});
  // The counter's near face is at z = -1 and the agent stops 0.4 short of it, so it walks from -8
  // to -1.4. The far side is closer to the destination but cut off by the counter.
  EXPECT_NEAR(agent.RemainingDistance(), 6.6f, 0.15f);
  EXPECT_TRUE(Arrives(agent));
  EXPECT_TRUE(IsNear(agent.Owner().Position(), {3, 0, -1.4f}, 0.15f));
}

TEST_F(NavigationTest, HasNoPathIntoALockedRoomUntilItOpens) {
  NavAgent& agent = AgentAt(0, -8);
  for (const float thickness : {0.3f, 14.0f}) {  // A wall, and a lock over the whole room.
    Object& lock = Block(0, thickness / 2, 30, thickness);
    agent.Owner().SetPosition({0, 0, -8});
    // One unit past the wall's far face at 0.3, or at z = 8 inside the thick lock, which covers 0
    // to 14.
    agent.SetDestination({0, 0, thickness / 2 + 1});
    StepFor(1);
    EXPECT_EQ(agent.GetStatus(), Status::NoPath);
    EXPECT_GT(agent.RemainingDistance(), 1000);
    // No new destination is given: the agent has to notice by itself that the way is open.
    lock.SetActive(false);
    EXPECT_TRUE(Arrives(agent));
  }
}

TEST_F(NavigationTest, IsMovedOutOfWhatIsBuiltOverItButNotIntoAPocket) {
  NavAgent& agent = AgentAt(13, 13);
  Block(9, 11, 9, 8);
  // The nook lies at x above 13.5 and z above 13. It is the nearest free floor to the agent, yet
  // no path leads out of it.
  Block(13, 10, 4, 6);  // Leaves a nook in the corner.
  Step();
  agent.SetDestination({});
  EXPECT_TRUE(Arrives(agent));
}

TEST_F(NavigationTest, SlidesAlongWallsAndFindsTheEdgeFromOutside) {
  NavAgent& agent = AgentAt(14, 0);
  // Twenty moves ask for 4 units along each axis. The wall holds x at 14.6 while z still gets its
  // full 4.
  for (int i = 0; i < 20; ++i) agent.Move({0.2f, 0, 0.2f});
  EXPECT_TRUE(IsNear(agent.Owner().Position(), {14.6f, 0, 4}, 0.15f));
  agent.Owner().SetPosition({40, 0, 2});
  EXPECT_FALSE(agent.IsOnMesh());
  EXPECT_TRUE(IsNear(*Navigation::Get().NearestEdge({40, 0, 2}), {14.6f, 0, 2}, 0.15f));
}

TEST_F(NavigationTest, FreeFloorIsNeverCutAtATilesBorder) {
  for (int layout = 0; layout < 30; ++layout) {
    Object& furniture = Scene::Get().Create("Furniture");
    for (int i = 0; i < 25; ++i) {
      const Vec2 at{Random::Range(-12.0f, 12.0f), Random::Range(-12.0f, 12.0f)};
      Object& block = Block(at.x, at.y, Random::Range(0.3f, 3.0f), 1);
      // Even blocks stay square to the axes, and odd ones turn by 13 times their number, such as
      // 39 for the third.
      block.SetRotation(Euler(0, i % 2 * 13 * i, 0));
      // One parent lets the whole layout be switched off before the next is built.
      block.SetParent(&furniture);
    }
    const NavMesh& mesh = Navigation::Get().Mesh();
    // Looks at a 5 by 5 grid with 0.2 between points, so the floor must be open for 0.4 on every
    // side.
    const auto isOpen = [&mesh](Vec2 around) {
      for (int i = 0; i < 25; ++i) {
        if (!mesh.Nearest(around + Vec2(i % 5 - 2, i / 5 - 2) * 0.2f, 0.01f)) return false;
      }
      return true;
    };
    for (float along = -13.9f; along < 14; along += 0.5f) {
      // The columns checked are x = -8, 0 and 8, one for each layout in turn, crossed from 0.4
      // before to 0.4 after.
      const Vec2 across(0.4f, 0), point(layout % 3 * 8 - 8, along);
      if (!isOpen(point)) continue;
      const NavSpot end = mesh.Slide(*mesh.Nearest(point - across, 0.1f), point + across);
      ASSERT_TRUE(IsNear(InWorld(end.point), InWorld(point + across))) << layout;
    }
    furniture.SetActive(false);
  }
}

TEST_F(NavigationTest, PathsGoRoundAvoidedFloorUnlessItIsTheOnlyWay) {
  Spawn(R"({"position": [0, 0, 1], "NavAvoided": {"shapes": [{"size": [1.8, 1.8]}]}})");
  // The same square as the avoided floor, given as centre, axis and half extents.
  const Footprint pile{{0, 1}, {1, 0}, {0.9f, 0.9f}};
  for (const Vec3 from : {Vec3(-8, 0, 1), Vec3(-8, 0, 1.5f), Vec3(0, 0, 1)}) {  // The last starts on it.
    NavAgent& agent = AgentAt(from.x, from.z);
    agent.SetDestination({8, 0, 1.2f});
    bool hasLeft = false;
    EXPECT_TRUE(StepUntil([&] {
      const Vec2 at = OnFloor(agent.Owner().Position());
      // The agent that starts on the pile may walk off it, but may not come back.
      hasLeft = hasLeft || !pile.Contains(at);
      EXPECT_FALSE(hasLeft && pile.Contains(at)) << at.x << ", " << at.y;
      return agent.GetStatus() == Status::Arrived;
    }));
    agent.Owner().SetActive(false);
  }

  // Across a corridor that it fills, the way is still open.
  Block(0, 8, 30, 12);
  // The corridor left between the blocks runs from z = -1.75 to 2, and the avoided floor spans -3
  // to 3.
  Block(0, -8, 30, 12.5f);
  Spawn(R"({"position": [0, 0, 0], "NavAvoided": {"shapes": [{"size": [2, 6]}]}})");
  NavAgent& agent = AgentAt(-8, 0.8f);
  agent.SetDestination({8, 0, 0.8f});
  // The straight way is 16 long, so this leaves no room for a detour.
  EXPECT_LT(agent.RemainingDistance(), 16.5f);
  EXPECT_TRUE(Arrives(agent));
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnPassEachOther) {
  NavAgent& east = AgentAt(-5, 1);
  NavAgent& west = AgentAt(5, 1);
  east.SetDestination({5, 0, 1});
  west.SetDestination({-5, 0, 1});
  EXPECT_TRUE(StepUntil([&] {
    EXPECT_GT(glm::distance(east.Owner().Position(), west.Owner().Position()), 0.6f);
    return east.GetStatus() == Status::Arrived && west.GetStatus() == Status::Arrived;
  }));
}

TEST_F(NavigationTest, WalksRoundOneWhoWalksByOtherMeans) {
  const Object& body = Spawn(R"({"position": [0, 0, 1], "NavBody": {}})");
  NavAgent& agent = AgentAt(-5, 1);
  agent.SetDestination({5, 0, 1});
  EXPECT_TRUE(StepUntil([&] {
    EXPECT_GT(glm::distance(agent.Owner().Position(), body.Position()), 0.6f);
    return agent.GetStatus() == Status::Arrived;
  }));
  EXPECT_EQ(body.Position(), Vec3(0, 0, 1));
}

TEST_F(NavigationTest, ACrowdAmongFurnitureAllReachesOneSpotAtAnyFrameRate) {
  for (int i = 0; i < 25; ++i)
    Block(i % 5 * 5 - 10.3f, i / 5 * 5 - 9.8f, 2.3f, 1.7f).SetRotation(Euler(0, i * 17, 0));
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(&AgentAt(i - 6, -14));
  // The rate is a float so that 1 / rate is not a whole-number division, which would give a frame
  // time of 0.
  for (const float rate : {15, 60, 144, 15, 60}) {
    frameTime = 1 / rate;
    const Vec3 bin(Random::Range(-14.0f, 14.0f), 0, Random::Range(-14.0f, 14.0f));
    for (NavAgent* agent : crowd) agent->SetDestination(bin);
    // Everyone walks on while the first is awaited, so later agents have often arrived already.
    for (NavAgent* agent : crowd) EXPECT_TRUE(Arrives(*agent, 14));
  }
}

}  // namespace
