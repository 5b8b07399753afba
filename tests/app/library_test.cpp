// The library helpers that keep state in a running program.
#include "engine/ui/image.h"
#include "foundation/ui/simple_loading.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_generator_settings.h"
#include "foundation/util/buffered_value.h"
#include "foundation/util/object_util.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::UIv2;
using namespace Velquin::Util;

class LibraryTest : public AppTest {
 protected:
  LibraryTest() { StartBare(); }
};

TEST_F(LibraryTest, TheCoverAnswersEveryCallbackOnce) {
  EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
  EXPECT_EQ(Scene::Get().FindObject("SimpleLoadingView"), nullptr);
  SimpleLoading::ShowPartsOfScreen();
  EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());

  std::string calls;
  SimpleLoading::ShowFullOfScreen([&calls] { calls += "a"; });
  // Two callers wait for the same cover, and the later one is answered first, hence "ba" below.
  SimpleLoading::ShowFullOfScreen([&calls] { calls += "b"; });
  // With the full cover up, asking for the partial one must not show it.
  SimpleLoading::ShowPartsOfScreen();
  EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
  StepFor(0.1f);
  // One that stores a successor must not have it wiped.
  SimpleLoading::HideFullOfScreen([&calls] {
    calls += "c";
    SimpleLoading::ShowFullOfScreen([&calls] { calls += "d"; });
  });
  const CanvasGroup& group = *Scene::Get().FindObject("SimpleLoadingView/Full")->Find<CanvasGroup>();
  // The cover is about a third of the way in when the hide is asked for. The hide has to wait:
  // "ba" comes first, and "c" only later.
  EXPECT_NEAR(group.alpha, 0.35f, 0.1f);
  StepFor(0.2f);
  EXPECT_EQ(calls, "ba");
  StepFor(0.5f);
  EXPECT_EQ(calls, "bacd");
  // The group was found before the hide, so this also shows that the second cover reuses the same
  // object.
  EXPECT_TRUE(group.IsLive() && group.alpha == 1);
}

TEST_F(LibraryTest, TemplatesAreCopiedByPathOrNumber) {
  // Has an Image and a child but no Mask, and its name fits the pattern "tile_{0}" with the number
  // 3.
  resources.Write("tile_3.json", R"({"position": [9, 9, 9], "Image": {}, "children": [{"name": "Inner"}]})");
  Object& parent = Spawn(R"({"position": [1, 0, 0]})");
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Image>("absent"));
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Image>(3));
  PrefabLoader::Instance().AddResourcePathes({typeid(Image)}, {"tile_{0}"});
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Image>(4));
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Mask>("tile_3"));
  // Four attempts fail but three errors come: a number without a pattern, no file for tile_4, and
  // a template without a Mask.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("pathFormat"), EndsWith("path: tile_4"), EndsWith("type: Mask")));

  // The parent stands at {1, 0, 0} and the offset is {0, 2, 0}, so the copy lands at {1, 2, 0};
  // the {9, 9, 9} of the template is not used.
  const ::Ref<Image> copy = ObjectUtil::LoadAndInstantiate<Image>(3, {&parent, {0, 2, 0}});
  EXPECT_TRUE(IsNear(copy->Owner().Position(), {1, 2, 0}));
  ObjectUtil::ChangeLayerWithAllChilds(&parent, 5);
  EXPECT_EQ(UIComponentUtil::FindChild(&copy->Owner(), "Inner")->Layer(), 5);
  // Inner exists but has no Image, which gives null quietly. Only the missing Outer is an error.
  EXPECT_FALSE(UIComponentUtil::FindComponent<Image>(copy.Get(), "Inner"));
  EXPECT_FALSE(UIComponentUtil::FindComponent<Image>(copy.Get(), "Outer"));
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("path: Outer")));
}

TEST_F(LibraryTest, CachesHoldWhatLoadsUntilItIsRemoved) {
  CachedAsset<Sprite> sprites;
  // Held weakly, so the sprite lives on only through the cache, until Remove lets it go.
  const std::weak_ptr<const Sprite> sprite = sprites.Get("ui/splash/steam");
  // A failed load leaves no entry behind, and asking IsCached about it adds no second error.
  EXPECT_FALSE(sprites.Get("absent") || sprites.IsCached("absent") || sprite.expired());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  sprites.Remove("ui/splash/steam");
  EXPECT_TRUE(sprite.expired());

  CachedAsset<Image> templates;
  const ::Ref<Image> image = templates.Get("prefabs/splash/picture");
  const std::weak_ptr<const UIGeneratorSettings> unused = UIGeneratorSettings::Instance();
  EXPECT_FALSE(unused.expired());
  // Clearing also frees the settings, which are held only weakly here, while the image that is
  // still referred to stays.
  templates.Clear();
  EXPECT_TRUE(image && unused.expired());

  BufferedValue<int> value(5);
  // Setting the value that it already has is no change, hence "False"; setting 6 is one.
  value.SetValue(value.Confirm());
  EXPECT_EQ(value.ToString(), "5, False");
  value.SetValue(6);
  EXPECT_TRUE(value.IsChanged);
}

}  // namespace
