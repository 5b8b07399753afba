/*
 * Checks that a standing line parts for a walker and closes up again. GiveWay is driven directly:
 * Step returns an offset from the place each body should hold, and the test adds the two.
 */
#include "game/characters/give_way.h"

#include "engine/navigation/nav_agent.h"
#include "tests/support/engine_test.h"

namespace {

using GiveWayTest = EngineTest;

// Five in a line that faces +X, 1.2 apart, and one who walks across it between the second and the third.
TEST_F(GiveWayTest, ALineOpensAGapForOneWhoCrossesItAndClosesItBehindThem) {
  Spawn(R"({"NavSurface": {"shapes": [{"size": [30, 30]}]}})");
  // At x = 1.9 it crosses between the bodies at 1.2 and 2.4.
  NavAgent& passer = *Spawn(R"({"position": [1.9, 0, -4], "NavAgent": {}})").Find<NavAgent>();
  passer.SetDestination({1.9f, 0, 4});
  std::vector<GiveWay> line(5);
  std::vector<Vec3> seen(5);
  const auto place = [](int i) { return Vec3(1.2f * static_cast<float>(i), 0, 0); };

  float widest = 0;
  EXPECT_TRUE(StepUntil([&] {
    for (int i = 0; i < 5; ++i) seen[i] = place(i) + line[i].Step(place(i), kRight, frameTime);
    for (int i = 0; i < 4; ++i) EXPECT_GT(glm::distance(seen[i], seen[i + 1]), 0.8f) << "in line, " << i;
    // Measured just while the passer is within 0.3 of the line; the gap must grow from 1.2 to over
    // 1.7.
    if (std::abs(passer.Owner().Position().z) < 0.3f) widest = std::max(widest, seen[2].x - seen[1].x);
    return passer.GetStatus() == NavAgent::Status::Arrived;
  }));
  EXPECT_GT(widest, 1.7f) << "room for the passer between two bodies";

  StepFor(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsNear(line[i].Step(place(i), kRight, 1), {})) << i;
}

}  // namespace
