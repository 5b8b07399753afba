/*
 * Drives an Animator over a two-joint model and compares joint heights and object scale with
 * values worked out by hand. Parameters choose the state, the state plays a clip or a motion, and
 * an overlay is laid on top by weight. The object starts inactive, so a test can set parameters
 * before it activates the object and steps time.
 */
#include "engine/animation/animator.h"

#include "engine/render/model_renderer.h"
#include "tests/support/engine_test.h"

namespace {

// These indexes must match the order of model.joints below.
constexpr int kLeg = 0;
constexpr int kArm = 1;

// "walk" lifts the leg and the arm by a unit a second; "carry" holds the arm at 10.
Asset<Model> MakeWalker() {
  // Two keys at 0 and 2 seconds, so going from 0 to 2 is one unit a second and from 10 to 10 holds
  // still.
  const auto lift = [](int joint, float from, float to) {
    return ModelClip::Track{.joint = joint, .times = {0, 2}, .values = {{0, from, 0, 0}, {0, to, 0, 0}}};
  };
  Model model;
  model.joints = {{"leg"}, {"arm"}};
  model.clips = {{"walk", 2, {lift(kLeg, 0, 2), lift(kArm, 0, 2)}}, {"carry", 2, {lift(kArm, 10, 10)}}};
  model.Settle();
  return std::make_shared<const Model>(model);
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { body.SetModel(MakeWalker()); }
  // The fourth column of a joint's matrix is its translation.
  float Height(int joint) { return body.JointMatrices()[joint][3].y; }

  // Must be declared before the two references, which are looked up in it as the members are
  // initialized in order.
  Object& object = Spawn(R"({"active": false, "scale": 2, "ModelRenderer": {}, "Animator": {"controller": {
      "parameters": {"Pace": 1},
      "states": [
        {"name": "Pop", "when": {"Create": true}, "loops": false, "motions": [{"scale": [0, 1], "drawnOnly": true}]},
        {"name": "Walk", "when": {"Run": true}, "clip": "walk", "speed": "Pace", "fade": 0},
        {"name": "Bow", "loops": false, "seconds": 0.5, "motions": [{"scale": [1, 3]}]},
        {"name": "Idle", "fade": 0.2}],
      "overlays": [{"clip": "carry", "weight": "Carry"}]}}})");
  Animator& animator = *object.Find<Animator>();
  ModelRenderer& body = *object.Find<ModelRenderer>();
};

TEST_F(AnimatorTest, ParametersHoldFromBeforeActivationUntilItIsDisabled) {
  animator.SetBool("Run", true);
  animator.SetFloat("Pace", 3);
  object.SetActive(true);
  Step();
  EXPECT_EQ(animator.StateName(), "Walk");
  EXPECT_EQ(animator.GetFloat("Pace"), 3);

  object.SetActive(false);
  // Disabling puts the parameters back to the controller's defaults, where Pace is 1.
  EXPECT_FALSE(animator.GetBool("Run"));
  EXPECT_EQ(animator.GetFloat("Pace"), 1);
}

TEST_F(AnimatorTest, AClipLoopsAtItsPaceUnderTheOverlayAndFadesOut) {
  object.SetActive(true);
  animator.SetBool("Run", true);
  animator.SetFloat("Pace", 2);
  animator.SetFloat("Carry", 1);
  // At pace 2 this is 3 seconds of a 2-second clip, which wraps to 1. The arm would be at 1 as
  // well, but the overlay at full weight holds it at 10.
  StepFor(1.5f);
  EXPECT_NEAR(Height(kLeg), 1, 1e-3);
  EXPECT_NEAR(Height(kArm), 10, 1e-3);

  animator.SetBool("Run", false);
  // Halfway through Idle's fade of 0.2 the clip has run on to 1.2, and half of that is 0.6. After
  // the fade the height is exactly 0.
  StepFor(0.1f);
  EXPECT_NEAR(Height(kLeg), 0.6f, 1e-3);
  StepFor(0.2f);
  EXPECT_EQ(Height(kLeg), 0);
}

TEST_F(AnimatorTest, APlayedStateMovesItsObjectAndThenPutsItBack) {
  std::vector<std::string> left;
  animator.stateLeft.Subscribe([&left](std::string_view state) { left.emplace_back(state); });
  object.SetActive(true);
  animator.Play("Bow");
  // Half of Bow's 0.5 seconds: the motion's scale is 2, multiplied by the object's own 2.
  StepFor(0.25f);
  EXPECT_TRUE(IsNear(object.LocalScale(), Vec3(4)));

  // Past the end, the object must be back at its exact scale and the state must be reported as
  // left once.
  StepFor(0.5f);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  EXPECT_EQ(left, std::vector<std::string>{"Bow"});

  animator.Play("Curtsy");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(AnimatorTest, ADrawnMotionLeavesTheObjectWhereTheGameExpectsIt) {
  object.SetActive(true);
  animator.SetBool("Create", true);
  StepFor(0.5f);
  Mat4 drawn = object.WorldMatrix();
  EXPECT_TRUE(animator.ApplyDrawnMotion(object, drawn));
  // Halfway, Pop's scale of 0.5 on the object's 2 gives 1, in the drawn matrix only.
  EXPECT_NEAR(drawn[0].x, 1, 1e-3);
  EXPECT_EQ(object.LocalScale(), Vec3(2));

  StepFor(0.6f);
  EXPECT_FALSE(animator.HasDrawnMotion());
}

}  // namespace
