/*
 * Ages a single particle by hand and reads the quads that its graphic builds, for where they lie
 * and which tile of a sheet they show.
 */
#include "foundation/ui/ui_particle.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"

using Velquin::UI::Util::UIParticle;

namespace {

// One particle, a little past half its life and a quarter turn, in a game that is paused.
class UIParticleTest : public EngineTest {
 protected:
  UIParticleTest() {
    Scene::Get().Register<UIParticle>();
    // With scaled time at a standstill the particle ages only because of its unscaledTime.
    Time::SetScale(0);
    graphic = Spawn(R"({"position": [100, 0], "UIParticle": {}, "ParticleEffect": {"burst": 1, "angle": 0,
        "speed": 60, "lifetime": 1.9, "size": 20, "spin": 90, "unscaledTime": true}})")
                  .Find<UIParticle>();
    StepFor(1);
  }

  UiMesh Mesh() const {
    UiMesh mesh;
    graphic->Build({}, mesh);
    return mesh;
  }
  Rect Tile() const { return {Mesh().at(0).corners[0].uv, Mesh().at(0).corners[2].uv}; }

  UIParticle* graphic;
};

TEST_F(UIParticleTest, DrawsATurnedQuadWhileTheParticleLivesAndAgainAfterReplay) {
  ASSERT_EQ(Mesh().size(), 1);
  // In a second the centre rises to {0, 60} and the corner at {-10, -10} turns to {10, -10}, which
  // makes {10, 50}. The object's own x of 100 does not count.
  EXPECT_TRUE(IsNear(Vec3(Mesh()[0].corners[0].position, 0), {10, 50, 0}, 0.01f));
  StepFor(1);
  EXPECT_TRUE(Mesh().empty());
  graphic->Replay();
  Step();
  EXPECT_EQ(Mesh().size(), 1);
}

TEST_F(UIParticleTest, PicksTheSheetsTileByAgeOnceItIsInitialized) {
  graphic->sheet = {.isEnabled = true, .tilesAcross = 4, .tilesDown = 2};
  EXPECT_EQ(Tile(), UiQuad::kWhole);
  graphic->Initialize();
  // At 1 / 1.9 = 0.53 of its life it is on tile 0.53 x 8 = 4, the first of row 1.
  EXPECT_EQ(Tile(), (Rect{{0, 0.5f}, {0.25f, 1}}));

  graphic->sheet.rowIndex = 0;
  // Within row 0 it is on column 0.53 x 4 = 2; with two cycles 1.05 has wrapped round to column 0.
  EXPECT_EQ(Tile(), (Rect{{0.5f, 0}, {0.75f, 0.5f}}));
  graphic->sheet.cycleCount = 2;
  EXPECT_EQ(Tile(), (Rect{{0, 0}, {0.25f, 0.5f}}));
}

}  // namespace
