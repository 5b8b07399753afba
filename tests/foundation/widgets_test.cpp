/*
 * Spawns widgets from JSON on a 720 x 1280 canvas and checks the rectangles, sizes, scales and
 * quads that the stock components and the UI helpers give them. Box makes the usual 200 x 100
 * widget, and a test then changes its components directly. MeshOf builds a graphic together with
 * its mesh effects, so quads can be read without drawing a frame. Components that work over time
 * or watch the device get their turn through Step and StepFor, so a test has to step before it
 * reads what they did.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundation/stock_components.h"
#include "foundation/ui/fitting.h"
#include "foundation/ui/mesh_effects.h"
#include "foundation/ui/sprite_animator.h"
#include "foundation/util/transform_extensions.h"
#include "foundation/util/ui_extensions.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util::TransformExtensions;
using namespace Velquin::Util::UIBehaviourExtensions;
using testing::ElementsAre;
using Velquin::Util::SpriteAnimator;

namespace {

// A widget unit is 1.5 pixels of a sprite, so the default of 150 x 75 pixels has a native size of
// 100 x 50.
Asset<Sprite> MakeSprite(glm::ivec2 pixels = {150, 75}) {
  return std::make_shared<const Sprite>(Bitmap(pixels));
}

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() { RegisterStockComponents(Scene::Get()); }

  // 200 x 100, with its pivot at the bottom left.
  Object& Box(const std::string& components) {
    // The components are pasted in after a comma, as members without outer braces, so the text
    // must not be empty.
    return Spawn(R"({"Widget": {"size": [200, 100], "pivot": 0}, )" + components + "}", &canvas);
  }
  static UiMesh MeshOf(const Object& object) {
    UiMesh mesh;
    // The effects are applied to the widget's own rectangle, with the pivot as its origin; for a
    // Box that runs from {0, 0} to {200, 100}.
    object.Find<Graphic>()->BuildWithEffects(PlacementOf(object).rect, mesh);
    return mesh;
  }

  // Member initializers run before the constructor's body, so the canvas is spawned before the
  // stock components are registered and its JSON cannot rely on them.
  Object& canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(WidgetsTest, TurnsAboutTheVerticalOnly) {
  Object& object = Spawn(R"({"position": [1, 0, 1], "rotation": [30, 0, 10]})");
  // Asked for the angle to its own position there is no direction at all, and the answer is 0.
  EXPECT_EQ(LookAngle_OnlyYAxis(object, object), 0);
  LookAt_OnlyYAxis(object, {5, 9, 1});
  // The target is 4 to the right and 9 up. The height is dropped, which leaves straight right, and
  // the old tilt of 30 and 10 degrees goes as well.
  EXPECT_TRUE(IsNear(object.Forward(), kRight));
  EXPECT_TRUE(IsNear(object.Up(), kUp));
}

TEST_F(WidgetsTest, PresetsChangeOnlyWhatTheyName) {
  Widget& widget = *Box(R"("position": [3, 4])").Find<Widget>();
  const std::pair<AnchorType, Vec4> cases[] = {{AnchorType::LeftTop, {0, 1, 0, 1}},
                                               {AnchorType::RightBottom, {1, 0, 1, 0}},
                                               {AnchorType::LeftStretch, {0, 0, 0, 1}},
                                               {AnchorType::MiddleStretch, {0, 0.5f, 1, 0.5f}},
                                               {AnchorType::FullStretch, {0, 0, 1, 1}}};
  for (const auto& [type, anchors] : cases) {
    SetAnchor(widget, type);
    EXPECT_EQ(Vec4(widget.anchor.min, widget.anchor.max), anchors);
  }
  SetPivot(widget, PivotType::CenterTop);
  EXPECT_EQ(widget.pivot, HalfOne);
  // Between stretched anchors the size is added to the parent's: 200 + 720 and 100 + 1280. The
  // presets have left the size alone; SetFullStretch below also clears the size and the position.
  EXPECT_EQ(widget.Size(), Vec2(920, 1380));
  SetFullStretch(widget);
  EXPECT_EQ(widget.ScreenRect(), (Rect{{}, {720, 1280}}));
}

TEST_F(WidgetsTest, BoundsANativeSizeAndKeepsItsShape) {
  Image& image = *Box(R"("Image": {})").Find<Image>();
  const Widget& widget = *image.Owner().Find<Widget>();
  SetNativeOrMinSize(image, Vec2(300));
  EXPECT_EQ(widget.size, Vec2(200, 100)) << "it has no sprite";

  image.sprite = MakeSprite();
  // The native size is scaled by a single factor. For {400, 10} the sides ask for 4 and 0.2: at
  // least takes the larger, 400 x 200, and at most the smaller, 20 x 10. At least never shrinks
  // and at most never enlarges, so {300, 300} leaves the second at 100 x 50. A side of zero or
  // less brings at most down to nothing.
  const struct {
    Vec2 box, atLeast, atMost;
  } cases[] = {{{300, 300}, {600, 300}, {100, 50}}, {{50, 50}, {100, 50}, {50, 25}},
               {{400, 10}, {400, 200}, {20, 10}},   {{0, 100}, {200, 100}, {}},
               {{200, -1}, {200, 100}, {}},         {{0, 0}, {100, 50}, {}}};
  for (const auto& [box, atLeast, atMost] : cases) {
    SetNativeOrMinSize(image, box);
    EXPECT_EQ(widget.size, atLeast);
    SetNativeOrMaxSize(image, box);
    EXPECT_EQ(widget.size, atMost);
  }

  SetPreferredSize(image, true, false);
  // Only the width was asked for; the height is still the 0 of the last case.
  EXPECT_EQ(widget.size, Vec2(100, 0));

  Image& raw = *Box(R"("RawImage": {})").Find<Image>();
  raw.sprite = image.sprite;
  raw.uv = {{0, 0}, {0.75f, 0.5f}};
  Vec2 native{};
  // A raw image counts the pixels that its uv covers, not widget units: 150 x 0.75 = 112.5 and 75
  // x 0.5 = 37.5.
  EXPECT_TRUE(GetNativeSize(raw, native));
  EXPECT_EQ(native, Vec2(112, 38)) << "halves go to the even neighbour";
}

TEST_F(WidgetsTest, AFillStaysAtItsOrigin) {
  Mask& mask = *Box(R"("Mask": {})").Find<Mask>();
  // By FillOrigin, in halves of what is hidden.
  const Vec4 halves[] = {{0, 0, 2, 0}, {0, 2, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 2}, {1, 0, 1, 0},
                         {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 2, 2, 0}, {0, 1, 2, 1}, {0, 0, 2, 2},
                         {1, 2, 1, 0}, {1, 0, 1, 2}, {2, 2, 0, 0}, {2, 1, 0, 1}, {2, 0, 0, 2}};
  // At a fill of 0.25 three quarters are hidden, 150 across and 75 in height, so a half is 75 or
  // 37.5. A 2 in the table hides it all at one side, and a pair of 1s splits it between opposite
  // sides.
  for (int origin = 0; origin < std::ssize(halves); ++origin) {
    SetFill(mask, FillOrigin{origin}, 0.25f);
    EXPECT_EQ(mask.padding, halves[origin] * Vec4(75, 37.5f, 75, 37.5f)) << origin;
  }
  // A fill above 1 counts as 1; taken as it stands, it would make the padding negative.
  SetFill(mask, FillOrigin::Center, 2);
  EXPECT_EQ(mask.padding, Vec4(0));
}

TEST_F(WidgetsTest, FitsTheChosenSidesWhenTheSafeAreaChanges) {
  Widget& widget = *Spawn(R"({"Widget": {}, "SafeAreaFitter": {"type": 5}})", &canvas).Find<Widget>();
  EXPECT_EQ(widget.ScreenRect(), (Rect{{}, {720, 1280}}));
  Device::Get().insets = {90, 90, 80, 160};
  Step();
  // This type keeps clear of the left and the top only: x begins at 90 and y ends at 1280 - 160 =
  // 1120, while the insets at the right and the bottom are ignored.
  EXPECT_EQ(widget.ScreenRect(), (Rect{{90, 0}, {720, 1120}}));

  // Anchors that other code sets stay while the safe area does.
  widget.anchor.min.x = 0.25f;
  Step(2);
  EXPECT_EQ(widget.anchor.min.x, 0.25f);
  // The insets stay the same, yet the fit is made again and replaces the 0.25 from above: the top
  // is now 1920 - 160 = 1760.
  Device::Get().screenSize = {1080, 1920};
  Step();
  EXPECT_EQ(widget.ScreenRect(), (Rect{{90, 0}, {1080, 1760}})) << "a new screen size is a new safe area";
}

TEST_F(WidgetsTest, ASafeAreaFitsOnceAsItIsMade) {
  Device::Get().insets = {90, 90, 80, 160};
  // Either flag gives up its own end, but with both off the 90 at the left and the right are given
  // up too, and the widget fills the screen.
  const std::pair<std::string, Rect> cases[] = {{"{}", {{90, 80}, {630, 1120}}},
                                                {R"({"under": false})", {{90, 0}, {630, 1120}}},
                                                {R"({"upper": false})", {{90, 80}, {630, 1280}}},
                                                {R"({"upper": false, "under": false})", {{}, {720, 1280}}}};
  for (const auto& [sides, expected] : cases) {
    EXPECT_EQ(Spawn(R"({"Widget": {}, "SafeArea": )" + sides + "}", &canvas).Find<Widget>()->ScreenRect(),
              expected);
  }

  Object& panel = Spawn(R"({"active": false, "Widget": {}, "SafeArea": {}})", &canvas);
  Device::Get().insets = {};
  panel.SetActive(true);
  Widget& widget = *panel.Find<Widget>();
  EXPECT_EQ(widget.ScreenRect(), (Rect{{}, {720, 1280}})) << "it is made when it is first active";
  // A second fit would take the 100 off the top and overwrite this anchor. The half height of 1280
  // x 0.5 = 640 shows that neither a step nor going inactive and active again brings one.
  widget.anchor.max.y = 0.5f;
  Device::Get().insets.top = 100;
  Step();
  panel.SetActive(false);
  panel.SetActive(true);
  Step();
  EXPECT_EQ(widget.ScreenRect(), (Rect{{}, {720, 640}}));
}

TEST_F(WidgetsTest, MatchesTheParentOrSaysWhyNot) {
  Object& parent = Spawn(R"({"Widget": {"size": 100}, "children": [
      {"Widget": {"size": [200, 150]}, "UISimpleRectMatchScaler": {}},
      {"Widget": {"size": [50, 80]}, "UISimpleRectMatchScaler": {}},
      {"Widget": {"size": [50, 80]}, "UISimpleRectMatchScaler": {"matchMode": "Width"}},
      {"name": "Bare", "UISimpleRectMatchScaler": {}}]})");
  Step();
  std::vector<float> scales;
  for (const Object& child : parent.Children()) scales.push_back(child.LocalScale().x);
  // The parent is 100 x 100. A child of 200 x 150 fits at the smaller of 0.5 and 0.67, one of 50 x
  // 80 at the smaller of 2 and 1.25, and by its width alone at 2. The child without a widget keeps
  // its scale and logs the error.
  EXPECT_THAT(scales, ElementsAre(0.5f, 1.25f, 2, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("name: Bare")));
}

TEST_F(WidgetsTest, AFastButtonFiresOnTheWayDownAtMostTwiceASecond) {
  int clicks = 0;
  Box(R"("FastButton": {})").Find<Button>()->onClick.Subscribe([&] { ++clicks; });
  // The half second counts from when the button was made and then from the last click that fired.
  // A press that comes too soon does not start the wait again: the third is ignored, and the
  // fourth, about 0.6 s after the second, fires.
  for (const auto& [wait, expected] : {std::pair{0.1f, 0}, {0.5f, 1}, {0.3f, 1}, {0.3f, 2}}) {
    StepFor(wait);
    Input::Press(0, {450, 690});
    Step();
    // The count is read before the release, so it is the press that fires; the last check shows
    // that a release adds nothing.
    EXPECT_EQ(clicks, expected);
    Input::Release(0, {450, 690});
  }
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, SpinsTurnsAndPulses) {
  const Object& spinner = Box(R"("UISimpleRotation": {"rotationSpeed": 90})");
  const Object& turner = Box(R"("rotation": 90, "SimpleRotation": {"y": true, "speedX": 50, "speedY": 90})");
  const Object& pulser = Box(R"("scale": 2,
      "UISimpleScaler": {"scaleCurve": "Linear", "minScale": 1, "maxScale": 2, "scalingDuration": 2})");
  // After 5 s the spinner has turned 450 degrees, a quarter turn past a full one. The turner adds
  // 450 to its 90 and faces backwards at 540; its speedX has no effect. The pulser is at 5 / 2 =
  // 2.5 runs, halfway from 1 to 2, and that 1.5 multiplies the scale of 2 it was spawned with.
  StepFor(5);
  EXPECT_TRUE(IsNear(spinner.Right(), kUp, 0.05f));
  EXPECT_TRUE(IsNear(turner.Forward(), -kForward, 0.05f));
  EXPECT_TRUE(IsNear(pulser.LocalScale(), Vec3(3), 0.05f));
}

TEST_F(WidgetsTest, AGradientSpansAnImageButEachLetterOfAText) {
  const auto shades = [&](const std::string& graphic, const std::string& settings) {
    const UiMesh mesh = MeshOf(Box(graphic + R"(, "UIGradient": {"color2": "#000000", )" + settings + "}"));
    // The last quad is the only one of a plain image, but the final letter of a text. A gradient
    // stretched over the whole word would not give that letter the full range from 0 to 100.
    const auto& [a, b, c, d] = mesh.back().corners;
    return glm::round(Vec4(a.color.r, b.color.r, c.color.r, d.color.r) * 100.0f);
  };
  EXPECT_EQ(shades(R"("Image": {})", R"("angle": 0)"), Vec4(0, 100, 100, 0));
  EXPECT_EQ(shades(R"("Image": {})", R"("angle": 90)"), Vec4(0, 0, 100, 100));
  EXPECT_EQ(shades(R"("Image": {})", R"("pivot": 0.5)"), Vec4(50, 100, 100, 50));
  EXPECT_EQ(shades(R"("Text": {"text": "Tea"})", R"("angle": 0)"), Vec4(0, 100, 100, 0));
}

TEST_F(WidgetsTest, AFlipStaysInItsRectangleAndFacesTheViewer) {
  const Object& box = Box(R"("Image": {}, "SpriteFlip": {})");
  const struct {
    bool horizontal, vertical, isLay;
    Vec2 bottomLeftGoesTo;
  } cases[] = {{true, false, false, {200, 0}},
               {false, true, false, {0, 100}},
               {true, true, false, {200, 100}},
               {false, false, true, {200, 0}},
               {false, true, true, {200, 100}}};
  for (const auto& [horizontal, vertical, isLay, bottomLeftGoesTo] : cases) {
    box.Find<Velquin::UI::Util::SpriteFlip>()->Set(horizontal, vertical, isLay);
    const auto corners = MeshOf(box).at(0).corners;
    const auto& [a, b, c, d] = corners;
    // The corners may change places in the list, so the picture's bottom left is found by its uv
    // of zero. Laying the picture puts it at {200, 0}, and a vertical flip on top moves it
    // straight up to {200, 100}: flips go by the sides of the rectangle, not by those of the
    // turned picture.
    EXPECT_EQ(std::ranges::find(corners, Vec2(0), &UiVertex::uv)->position, bottomLeftGoesTo);
    // A negative z means that the corners run clockwise. Mirroring alone would reverse that, so a
    // flipped quad needs its corners in another order.
    EXPECT_LT(glm::cross(Vec3(b.position - a.position, 0), Vec3(c.position - a.position, 0)).z, 0);
  }
}

TEST_F(WidgetsTest, SortingSpritesLosesNoNamesake) {
  auto& list = *Box(R"("SpriteImport": {"names": ["b", "a", "b"]})").Find<Velquin::Util::SpriteImport>();
  const auto sprites = list.m_Sprites = {MakeSprite(), MakeSprite(), MakeSprite()};
  EXPECT_EQ(list.GetSortSymbol(), "");
  list.Sort();
  // Names and sprites belong together by position. The two called b stay in their order, first
  // with a in front and then, as the next Sort turns the direction round, with a at the end.
  EXPECT_THAT(list.m_Sprites, ElementsAre(sprites[1], sprites[0], sprites[2]));
  list.Sort();
  EXPECT_THAT(list.m_Sprites, ElementsAre(sprites[0], sprites[2], sprites[1]));
  EXPECT_EQ(list.GetSortSymbol(), " ▼");
  EXPECT_EQ(list.GetSprite("a"), sprites[1]);
  EXPECT_FALSE(list.GetSprite("c"));
}

TEST_F(WidgetsTest, SpritesPlayInTurnAndALoopNeverHangs) {
  auto& animator =
      *Box(R"("Image": {}, "SpriteAnimator": {"image": ".", "setNativeSize": true})").Find<SpriteAnimator>();
  const auto width = [&] { return animator.Owner().Find<Widget>()->size.x; };
  // There are no sprites yet; playing an empty list in a loop has to return.
  animator.Play(true);
  animator.m_Sprites = {MakeSprite({15, 15}), MakeSprite({30, 30})};
  animator.Play(true);
  // No interval has been set yet, and Play returns with the last sprite shown: 30 pixels, 20 units
  // wide.
  EXPECT_EQ(width(), 20);

  animator.m_Interval = 0.5f;
  for (const bool inLoop : {true, false}) {
    animator.Play(inLoop);
    EXPECT_EQ(width(), 10);
    StepFor(0.6f);
    EXPECT_EQ(width(), 20);
    // At 1.2 s both sprites have had their half second. A loop is back at the first, 10 wide, and
    // a single run stays on the last.
    StepFor(0.6f);
    EXPECT_EQ(width(), inLoop ? 10 : 20);
  }
}

}  // namespace
