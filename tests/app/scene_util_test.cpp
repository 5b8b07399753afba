/*
 * Checks that a complete scene load destroys even an object kept across loads and spares the one
 * with the App component, while asking for an unlisted scene reports an error and leaves the kept
 * object active.
 */
#include "foundation/util/scene_util.h"

#include "app/core/app.h"
#include "launcher/program.h"
#include "tests/support/engine_test.h"

namespace {

using SceneUtilTest = SteppedTest;

TEST_F(SceneUtilTest, ACompleteLoadKeepsOnlyTheApplicationObject) {
  ProgramOptions options{.engine = TestOptions(), .loadsFirstScene = false};
  options.engine.scenes = {"scenes/first", "scenes/second"};
  const Program program(options);
  Observe();
  resources.Write("scenes/second.json", R"({"name": "Second"})");
  const Ref<Object> app = &Spawn(R"({"App": {}})");
  const Ref<Object> kept = &Spawn("{}");
  Scene::Get().KeepAcrossLoads(*kept);
  Step();

  // "third" is not in options.engine.scenes, so the call must fail before it destroys anything.
  Velquin::Util::SceneUtil::LoadSceneCompletely("third");
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_TRUE(kept->IsActive());

  Velquin::Util::SceneUtil::LoadSceneCompletely("second");
  Step();
  EXPECT_FALSE(kept);
  EXPECT_TRUE(app && app->IsActiveInScene());
  EXPECT_NE(Scene::Get().FindObject("Second"), nullptr);
}

}  // namespace
