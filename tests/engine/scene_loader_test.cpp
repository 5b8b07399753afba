/*
 * Loads objects from JSON written into the test's resources and checks the result or the error.
 * Oven has a field of each kind the loader must fill: numbers, text, an enum, references, a list,
 * an asset and a prefab. The fixture registers it and writes the files, some of them broken on
 * purpose, which are harmless until a test names them. The tests cover prefabs with arguments,
 * cloning, and the messages for mistakes.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "tests/support/engine_test.h"

using testing::HasSubstr;

namespace {

enum class Flavour { Plain, Rye };
NAME_ENUM(Flavour, Plain, Rye);

struct Recipe {
  std::vector<float> delays;
  void Declare(Fields& f) { f("delays", delays); }
};

struct Shelf {
  Ref<Object> anchor;
  // The reference sits in a struct within a list, so filling it in and redirecting it in a clone
  // must reach nested fields.
  void Declare(Fields& f) { f("anchor", anchor); }
};

struct Oven : Component {
  void Declare(Fields& f) override {
    f("heat", heat);
    f("label", label);
    f("flavour", flavour);
    f("twin", twin);
    f("shelves", shelves);
    f("recipe", recipe);
    f("loaf", loaf);
  }
  // Zero passes and -1 fails. The loader puts the file, the place and the object's name before
  // this message.
  void Validate() const override { Require(heat >= 0, "an oven cannot be cold"); }
  // Records what the twin holds at this moment, which shows whether the references and the twin's
  // own fields were already set. Without a twin it stays 0.
  void OnCreate() override { twinHeatAtCreation = twin ? twin->heat : 0; }

  int heat = 1;
  std::string label;
  Flavour flavour = Flavour::Plain;
  Ref<Oven> twin;
  std::vector<Shelf> shelves;
  Asset<Recipe> recipe;
  Prefab loaf;
  int twinHeatAtCreation = 0;
};

struct SceneLoaderTest : EngineTest {
  SceneLoaderTest() {
    Scene::Get().Register<Oven>();
    resources.Write("recipe.json", R"({"delays": [1, 2.5]})");
    resources.Write("bad_recipe.json", R"({"delays": [1, "x"]})");
    resources.Write("loop.json", R"({"children": [{"prefab": "loop"}]})");
    resources.Write("template_loop.json", R"({"Oven": {"loaf": "template_loop"}})");
    // A value that is just "$heat" keeps its type, so heat gets the number 5, while "${kind}
    // ${heat}" is put together as the text "stone 5". The values under params are defaults that
    // "with" replaces. Rack is found by name although it lies deeper, under Body.
    resources.Write("oven.json", R"({ // Comments are fine.
      "params": {"heat": 5, "twin": null, "kind": "stone"},
      "Oven": {"heat": "$heat", "twin": "$twin", "label": "${kind} ${heat}", "recipe": "recipe",
               "shelves": [{"anchor": "Rack"}]},
      "children": [{"name": "Body", "children": [{"name": "Rack"}]}]})");
  }
};

TEST_F(SceneLoaderTest, AppliesArgumentsAndOverridesAndResolvesBeforeCreating) {
  // A names B, which comes later in the list, so names can be resolved only once both exist. Both
  // hold a Rack, yet each shelf must find the one in its own prefab.
  Object& root = Spawn(R"({"children": [
    {"name": "A", "prefab": "oven", "with": {"twin": "B"}, "Oven": {"flavour": "Rye"},
     "overrides": {"Rack": {"position": [0, 1, 0]}}},
    {"name": "B", "prefab": "oven", "with": {"heat": 9, "kind": "iron"}}]})");
  const Oven& a = *root.FindChild("A")->Find<Oven>();
  const Oven& b = *root.FindChild("B")->Find<Oven>();
  EXPECT_EQ(a.twinHeatAtCreation, 9);
  EXPECT_EQ(a.label + ", " + b.label, "stone 5, iron 9");
  EXPECT_EQ(a.flavour, Flavour::Rye);
  EXPECT_EQ(a.shelves[0].anchor->LocalPosition(), kUp);
  EXPECT_EQ(b.shelves[0].anchor.Get(), root.FindChild("B/Body/Rack"));
  // Both ovens name the same recipe and must share one loaded asset.
  EXPECT_EQ(a.recipe.get(), b.recipe.get());
}

TEST_F(SceneLoaderTest, AClonePointsWithinItselfAndKeepsOutsideReferences) {
  Oven& baker = *Spawn(R"({"Oven": {"loaf": {"prefab": "oven", "with": {"heat": 7}}}})").Find<Oven>();
  // Points the template at an object outside itself. The clone must keep this reference, while its
  // shelf must turn from the template's Rack to the clone's own.
  baker.loaf->Find<Oven>()->twin = &baker;
  Object& clone = Scene::Get().Instantiate(*baker.loaf);
  const Oven& oven = *clone.Find<Oven>();
  EXPECT_FALSE(baker.loaf->IsActiveInScene());
  EXPECT_EQ(oven.heat, 7);
  EXPECT_EQ(oven.twin.Get(), &baker);
  EXPECT_EQ(oven.shelves[0].anchor.Get(), clone.FindChild("Body/Rack"));
}

TEST_F(SceneLoaderTest, EachMistakeNamesItsFileAndPlaceAndLeavesNothingBehind) {
  // Each row pairs a faulty file with a part of the message it must raise. The number 3000000000
  // is whole but exceeds the int's limit of 2147483647. In "bad > loop > loop", bad includes loop,
  // whose child includes loop again.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Oven": {"haet": 1}})", "bad.json: Oven.haet: there is no field \"haet\"; the fields are: heat,"},
      {R"({"children": [{"name": "A", "Oven": {"heat": 1.5}}]})",
       "bad.json: children[A].Oven.heat: expected a whole"},
      {R"({"Oven": {"heat": 3000000000}})", "bad.json: Oven.heat: expected a number from"},
      {R"({"Oven": {"flavour": "Oat"}})", "expected one of Plain Rye"},
      {R"({"Ofen": {}})", "bad.json: Ofen: \"Ofen\" is neither"},
      {R"({"position": [1]})", "bad.json: position: expected a list of 3"},
      {R"({"Oven": {"twin": "Nobody"}})", "bad.json: Oven.twin: there is no object \"Nobody\""},
      {R"({"Oven": {"twin": "A"}, "children": [{"name": "A"}]})", "\"bad/A\" has no Oven"},
      {R"({"Oven": {"twin": "A"}, "children": [{"name": "A"}, {"name": "A"}]})", "\"A\" could be"},
      {R"({"Oven": {"recipe": "none"}})", "bad.json: Oven.recipe: none.json: no such file"},
      {R"({"Oven": {"recipe": "../resources/recipe"}})", "not a plain path"},
      {R"({"Oven": {"recipe": "/etc/passwd"}})", "not a plain path"},
      {R"({"Oven": {"recipe": "bad_recipe"}})", "bad_recipe.json: delays[1]: expected a number"},
      {R"({"prefab": "oven", "with": {"heat": "hot"}})", "bad.json: with.heat: expected a whole"},
      {R"({"prefab": "oven", "with": {"hate": 1}})", "bad.json: with.hate: the prefab has no parameter"},
      {R"({"prefab": "oven", "overrides": {"Lid": {}}})", "bad.json: overrides.Lid: there is no object"},
      {R"({"prefab": "oven", "Oven": {"heat": -1}})", "bad.json: Oven: \"bad\": an oven cannot be cold"},
      {R"({"params": {"a": "$a"}, "name": "$a"})", "bad.json: params.a: a default cannot"},
      {R"({"prefab": "loop"})", "loop.json: children[0].prefab: a prefab includes itself: bad > loop > loop"},
      {R"({"Oven": {"loaf": "template_loop"}})", "a prefab includes itself"},
      {"{\n\"name\" 1}", "bad.json: parse error at line 2"},
  };
  for (const auto& [json, message] : cases) {
    // Each case overwrites the same file, so the loader must read it afresh every time for the
    // messages to match.
    resources.Write("bad.json", json);
    EXPECT_THAT([] { Scene::Get().Spawn("bad"); }, testing::ThrowsMessage<LoadError>(HasSubstr(message)))
        << json;
    // Holds also where the mistake is found late, such as a twin without an Oven: the objects made
    // until then must be gone, and the next case starts from an empty scene.
    EXPECT_EQ(Scene::Get().ObjectCount(), 0u);
  }
}

}  // namespace
