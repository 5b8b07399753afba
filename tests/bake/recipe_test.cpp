/*
 * Runs short model and sound recipes through the parser and the bakers and checks the result by
 * measurement: volumes, vertex positions, clip keys, pitch and length. Mistakes in a recipe must
 * come out as a RecipeError that names the file and the line.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "tests/support/engine_test.h"
#include "tools/bake/model/sculptor.h"
#include "tools/bake/sound/synthesizer.h"

namespace {

BakedModel Sculpt(const std::string& recipe) {
  return Sculptor("").Run(ParseRecipe(recipe, "test.model")).at(0);
}

// Right only if the surface is closed and every face is wound outward.
float Volume(const BakedModel::Joint& joint) {
  // Adds up the signed tetrahedra between each triangle and the origin; a face wound inward counts
  // as negative.
  float sixTimes = 0;
  for (const glm::uvec3 t : joint.triangles) {
    // The shift changes nothing for a closed surface. Without it, a missing face in a plane
    // through the origin would add 0 and go unnoticed.
    const auto corner = [&](int k) { return joint.vertices[t[k]].position + Vec3(3, 5, 7); };
    sixTimes += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return sixTimes / 6;
}

TEST(ModelRecipeTest, ShapesAreClosedAndFaceOutward) {
  // The rounded box is 4 for the core and its six slabs, 0.75 pi for twelve quarter cylinders and
  // pi / 6 for the eight corners, which make one sphere. With top=0 the cylinder is a cone, and
  // mirror=xz makes four boxes of one.
  const std::pair<std::string, float> cases[] = {
      {"box 1,2,3", 6},
      {"box 2,2,2 round=0.5 steps=6", 4 + 0.75f * kPi + kPi / 6},
      {"box 1,1,1 at=2,0,0 mirror=xz", 4},
      {"cylinder 1,3 top=0 sides=64", kPi},
      {"sphere 1,2,3 sides=64", 8 * kPi},
      {"lathe 0,0 1,0 1,2 0,2 sides=64", 2 * kPi},
      {"extrude 0,0 0,2 1,2 1,1 2,1 2,0 depth=2", 6},
      {"tube 0,0,0 0,0,-20 radius=0.5 sides=48", 5.12f * kPi},
  };
  for (const auto& [shape, volume] : cases) {
    // The recipe's own joint is the second one in the model. The 1.5 percent allows for flat
    // facets in place of curves.
    EXPECT_NEAR(Volume(Sculpt("model m { joint j { " + shape + " } }").joints[1]), volume, volume * 0.015f)
        << shape;
  }
}

TEST(ModelRecipeTest, PartsRepeatsAndClipsCompose) {
  const BakedModel model = Sculpt(R"(
    let up=2
    part stand lift=1 { group at=0,lift,0 { inside } }
    model m {
      joint arm at=1,0,0 { stand #ff0000 lift=up*(i + 1) repeat=3 if=i>0 { quad 1,1 at=i,0,0 } }
      clip wave 1 { arm move=0,keys(t,0,4,0),0 }
    })");
  const auto& vertices = model.joints[1].vertices;
  // i runs over 0, 1 and 2, and the condition drops 0, which leaves two quads of four corners. For
  // i = 2 the lift is 2 * 3 = 6 and the corner lies at x = 2 + 0.5. The joint's own offset of 1 is
  // not in the vertices but shows up in the clip's positions.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_TRUE(IsNear(vertices[4].position, {2.5f, 6, 0.5f}));
  EXPECT_EQ(vertices[0].color, Vec3(1, 0, 0));
  const auto& positions = model.clips[0].tracks[0].positions;
  // The middle sample may not fall exactly on the peak, hence the wider tolerance.
  EXPECT_TRUE(IsNear(positions[positions.size() / 2], {1, 4, 0}, 0.05f));
  EXPECT_TRUE(IsNear(positions.back(), {1, 0, 0}));
}

TEST(ModelRecipeTest, AMistakeNamesItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"bx", "neither a shape nor a part"},
      {"box 1,2", "expected three numbers"},
      {"box 1 rond=1", "no option \"rond\""},
      {"box 1 mauve", "\"mauve\" is not defined"},
      {"box 1/0", "not a finite number"},
      {"box 1 #fff", "cannot read"},
      {"clip c 1 { leg turn=t }", "no joint \"leg\""},
  };
  for (const auto& [line, problem] : cases) {
    // Each mistake is placed on the second line of the recipe, after the opening brace.
    const auto message = testing::AllOf(testing::StartsWith("test.model:2: "), testing::HasSubstr(problem));
    EXPECT_THAT([&] { Sculpt("model m {\n" + line + "\n}"); }, testing::ThrowsMessage<RecipeError>(message));
  }
}

TEST(SoundRecipeTest, ALoopHasItsPitchAndLengthAndNoStepAtTheSeam) {
  const std::vector<float> samples =
      Synthesize(ParseRecipe("mix loop=1\ninstrument i decay=99\ni A3 at=0.5", "test"));
  ASSERT_EQ(samples.size(), size_t{kSampleRate});
  int rises = 0;
  // A3 is 220 Hz, so half a second has 110 rising zero crossings. The note starts at 0.5, so this
  // first half holds only its tail, carried around the seam of the loop.
  for (size_t n = 1; n < samples.size() / 2; ++n) rises += samples[n - 1] < 0 && samples[n] >= 0;
  EXPECT_NEAR(rises, 110, 1);
  EXPECT_LT(std::abs(samples.front() - samples.back()), 0.03f);
}

}  // namespace
