/*
 * Spawns particle effects from JSON, advances them by game steps or by hand, and checks how many
 * particles live, where they are and when the effect counts as finished. An effect stays alive as
 * long as its children have particles to emit or show, and switching its object off and on starts
 * it afresh.
 */
#include "engine/particles/particle_effect.h"

#include "tests/support/engine_test.h"

namespace {

class ParticleEffectTest : public EngineTest {
 protected:
  ParticleEffect& SpawnEffect(std::string_view json) { return *Spawn(json).Find<ParticleEffect>(); }
};

TEST_F(ParticleEffectTest, ItEndsWithItsChildrensLastParticleAndStartsAgainWhenReused) {
  ParticleEffect& effect = SpawnEffect(R"({"ParticleEffect": {"burst": 5, "lifetime": 0.2},
      "children": [{"ParticleEffect": {"delay": 0.3, "rate": 10, "seconds": 0.5, "lifetime": 0.5}}]})");
  for (int use = 0; use < 2; ++use) {
    EXPECT_TRUE(effect.IsAlive());
    Step();
    EXPECT_EQ(effect.ParticleCount(), 5);
    // The child waits 0.3 s, emits for 0.5 s and its last particle may live 0.5 s more, so the
    // whole ends near 1.3 s. This looks just before that and 0.1 s later.
    StepFor(1.25f);
    EXPECT_TRUE(effect.IsAlive());
    StepFor(0.1f);
    EXPECT_FALSE(effect.IsAlive());
    effect.Owner().SetActive(false);
    effect.Owner().SetActive(true);
  }
}

TEST_F(ParticleEffectTest, ALoopKeepsToItsLimitAndDiesOutAfterStop) {
  ParticleEffect& effect =
      SpawnEffect(R"({"ParticleEffect": {"loops": true, "rate": 100, "maxParticles": 7}})");
  StepFor(2.5f);
  EXPECT_EQ(effect.ParticleCount(), 7);
  effect.Stop();
  EXPECT_TRUE(effect.IsAlive());
  StepFor(1.1f);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, AManualEffectMovesOnlyByHandAndLeavesItsParticlesInTheWorld) {
  ParticleEffect& effect = SpawnEffect(R"({"position": [5, 0, 0], "scale": 2,
      "ParticleEffect": {"burst": 1, "angle": 0, "speed": 4, "gravity": 8, "lifetime": 2}})");
  effect.SetManual(true);
  Step();
  EXPECT_EQ(effect.ParticleCount(), 0);

  effect.Simulate(0.5f);
  effect.Owner().SetPosition({});
  ASSERT_EQ(effect.ParticleCount(), 1);
  // In half a second the particle rises 4 * 0.5 - 8 * 0.25 / 2 = 1, which scale 2 doubles. It
  // stays at x = 5 although its owner has moved.
  EXPECT_TRUE(IsNear(effect.ParticleAt(0).position, {5, 2, 0}));
  EXPECT_FLOAT_EQ(effect.ParticleAt(0).size, 2);
}

TEST_F(ParticleEffectTest, ItDrawsNothingFromTheGamesChance) {
  Random::Seed(5);
  SpawnEffect(R"({"ParticleEffect": {"burst": 20, "speed": [1, 2]}})");
  Step();
  // The first number after the effect must equal the first of a fresh stream with the same seed.
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(5).Range(0, 1 << 30));
}

}  // namespace
