/*
 * Checks where widgets and text end up, both as numbers and as pixels. The layout tests spawn
 * objects from JSON, step the engine and read screen rectangles. The text tests set content on one
 * shared Text and look at its extent or at the quads it builds, and the painter tests capture an
 * offscreen picture and probe single pixels.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/text/distance_field.h"
#include "engine/ui/text.h"
#include "engine/window/offscreen.h"
#include "tests/support/engine_test.h"

namespace {

using UiLayoutTest = EngineTest;

TEST_F(UiLayoutTest, AWidgetKeepsToItsCornerOfTheSafeAreaOnEveryScreen) {
  const auto spawnCorner = [this] {
    return Spawn(R"({"Canvas": {}, "children": [{"Widget": {"anchor": "fill"}, "SafeArea": {},
        "children": [{"name": "Corner", "position": [-20, -20], "Widget": {"anchor": [1, 1], "pivot": 1, "size": 100}}]}]})")
        .Child(0)
        ->Child(0)
        ->Find<Widget>();
  };
  // The expected corners follow from a scale that is the smaller of width / 720 and height / 1280.
  // At 1080 by 2520 it is 1.5, so the margin of 20 becomes 30 and the right edge is 1050; the
  // notch of 120 comes off unscaled, which puts the top at 2520 - 120 - 30 = 2370.
  const struct {
    glm::ivec2 screen;
    float notch;
    Vec2 min, max;
  } cases[] = {
      {{720, 1280}, 0, {600, 1160}, {700, 1260}},
      {{1080, 2520}, 120, {900, 2220}, {1050, 2370}},
      {{480, 640}, 0, {420, 580}, {470, 630}},
  };
  // The safe area is read as the screen is made, and a window without one may then take any size.
  const Widget& resized = *spawnCorner();
  for (const auto& [screen, notch, min, max] : cases) {
    Device::Get().screenSize = screen;
    Device::Get().insets.top = notch;
    const Widget& corner = *spawnCorner();
    Step();
    EXPECT_TRUE(IsNear({corner.ScreenRect().min, 0}, {min, 0}, 0.01f));
    EXPECT_TRUE(IsNear({corner.ScreenRect().max, 0}, {max, 0}, 0.01f));
    if (notch == 0) {
      EXPECT_TRUE(IsNear({resized.ScreenRect().min, 0}, {min, 0}, 0.01f));
      EXPECT_TRUE(IsNear({resized.ScreenRect().max, 0}, {max, 0}, 0.01f));
    }
  }
}

TEST_F(UiLayoutTest, ARowClosesTheGapOfAHiddenChild) {
  Object& row = Spawn(R"({"Widget": {}, "Row": {"spacing": 10, "fitsContent": true}, "children": [
      {"Widget": {"size": 100}}, {"active": false, "Widget": {"size": 100}}, {"Widget": {"size": 50}}]})");
  Step();
  // 100 + 10 + 50: the hidden child takes neither its width nor a second gap.
  EXPECT_EQ(row.Find<Widget>()->size.x, 160);
  EXPECT_EQ(row.Child(2)->Find<Widget>()->ScreenRect().min.x,
            row.Child(0)->Find<Widget>()->ScreenRect().max.x + 10);
}

class TextTest : public EngineTest {
 protected:
  Vec2 ExtentOf(std::string_view content) {
    text.SetText(content);
    return text.Extent();
  }
  UiMesh QuadsOf(std::string_view content) {
    text.SetText(content);
    UiMesh mesh;
    text.Build(text.Owner().Find<Widget>()->LocalRect(), mesh);
    return mesh;
  }

  // With a font size of 40 and a line spacing of 1, the height of the extent is 40 times the
  // number of lines.
  Text& text =
      *Spawn(R"({"Widget": {"size": [200, 100]}, "Text": {"fontSize": 40, "lineSpacing": 1}})").Find<Text>();
};

TEST_F(TextTest, WrapsWhereEachLanguageAllows) {
  text.wraps = true;
  const std::pair<const char*, int> cases[] = {
      {"Tea", 1},
      {"Hot\ntea", 2},
      {"Build a coffee machine", 3},
      {"Unbreakablewords", 1},
      {"コーヒーを売ろう", 2},
      {"커피 머신을 만드세요", 2},
      {"ああああああああああ。", 3},  // The full stop takes a letter with it.
  };
  for (const auto& [content, lines] : cases) EXPECT_EQ(ExtentOf(content).y, 40 * lines) << content;
  EXPECT_EQ(text.Extent().x, 200);
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanItsLeastSize) {
  text.minFontSize = 20;
  EXPECT_EQ(ExtentOf("Tea").y, 40);
  // At full size this text would not fit the width of 200, so it shrinks until it nearly fills it.
  EXPECT_NEAR(ExtentOf("Coffee machine").x, 195, 5);
  EXPECT_FALSE(text.Overflows());
  // Stops at the least size of 20, still on one line, and reports the overflow instead of
  // shrinking further.
  EXPECT_EQ(ExtentOf("A very large coffee machine indeed").y, 20);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, TagsChangeSizeAndColourAndInsertSprites) {
  EXPECT_FLOAT_EQ(ExtentOf("<size=80>Tea").x, 2 * ExtentOf("Tea").x);

  const UiMesh coloured = QuadsOf("a<color=#FF0000>b</color>c");
  ASSERT_EQ(coloured.size(), 3);
  EXPECT_EQ(coloured[1].corners[0].color, Color::FromHex(0xff0000));
  EXPECT_EQ(coloured[2].corners[0].color, Color{});

  const Asset<Sprite> cup = std::make_shared<const Sprite>(Bitmap({8, 8}));
  // Index 0 holds no sprite and index 9 is past the end; both tags draw nothing, which leaves the
  // quad of the 5.
  text.sprites = std::make_shared<const SpriteSet>(SpriteSet{{nullptr, cup}});
  EXPECT_EQ(QuadsOf("<sprite=1>5").at(0).picture, cup.get());
  EXPECT_EQ(QuadsOf("<sprite=0><sprite=9>5").size(), 1);

  // What is not a complete, known tag is shown as typed, with one quad for each character.
  for (const std::string_view plain : {"<b>", "1<2", "<size=x>", "<color=red>", "<"})
    EXPECT_EQ(QuadsOf(plain).size(), plain.size()) << plain;
}

TEST_F(TextTest, FallsBackUntilSomeFontHasTheLetter) {
  for (const char* font : {"fonts/main", "fonts/chinese"}) {
    text.font = Assets::Get().Load<Font>(font);
    text.SetText("Café 커피 コーヒー 咖啡机 櫃檯");
    EXPECT_FALSE(text.HasMissingGlyph()) << font;
  }
  // No font here has the first character, or the text's last two bytes, which begin a three-byte
  // character and break off.
  text.SetText("\U0001F9CB torn \xe3\x82");
  EXPECT_TRUE(text.HasMissingGlyph());
}

TEST_F(TextTest, AFontFileOutsideTheFontFolderIsNeverOpened) {
  const std::string stray = data.Path() + "/stray.otf";
  // A font that really exists is copied there, so that a load can fail because of the path and not
  // for want of a file.
  std::filesystem::copy_file("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", stray);
  for (const std::string& file : {"../../.." + stray, "opentype/mplus/../../../../.." + stray, stray}) {
    SCOPED_TRACE(file);
    // Drops the font of the round before, so that Load reads the file written next.
    Assets::Get().Unload<Font>("fonts/stray");
    resources.Write("fonts/stray.json", fmt::format(R"({{"faces": [{{"file": "{}"}}]}})", file));
    EXPECT_THAT([] { Assets::Get().Load<Font>("fonts/stray"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("not a plain path")));
    // Built without the JSON loader, so the path has to be refused again where the face is opened.
    const Font unchecked{.faces = {{.file = file}}};
    EXPECT_THROW(unchecked.FaceFor('a'), LoadError);
  }
}

TEST(DistanceFieldTest, MeasuresTheWayToADiscsRim) {
  constexpr int kSide = 37, kSpread = 8, kSamples = kSide * kSamplesPerFieldPixel;
  const auto depthAt = [](Vec2 point) { return 9.3f - glm::distance(point, Vec2(17.2f, 19)); };
  std::vector<uint8_t> coverage;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Vec2 point = (Vec2(i % kSamples, i / kSamples) + 0.5f) / Vec2(kSamplesPerFieldPixel);
    // Coverage goes from none to full within one sample at the rim, as depth is measured in field
    // pixels and multiplied by the samples in each.
    coverage.push_back(255 * Saturate(0.5f + depthAt(point) * kSamplesPerFieldPixel));
  }
  const Bitmap field = MakeDistanceField(coverage, {kSide, kSide}, kSpread);
  for (int i = 0; i < kSide * kSide; ++i) {
    const glm::ivec2 at(i % kSide, i / kSide);
    // The rim lies at half of the range, and kSpread pixels further in or out reach its ends: a
    // depth of 4 gives 0.75, about 191. The tolerance of 2.5 is about 0.16 pixels.
    ASSERT_NEAR(field.At(at.x, at.y).a, 255 * Saturate(0.5f + 0.5f * depthAt(Vec2(at) + 0.5f) / kSpread),
                2.5f)
        << i;
  }
}

class UiPainterTest : public EngineTest {
 protected:
  // Half of 720 by 1280 each way, so two canvas units make one pixel.
  UiPainterTest() { Device::Get().screenSize = {360, 640}; }

  Offscreen surface;
};

TEST_F(UiPainterTest, DrawsFillsMasksFadesAndLetters) {
  Spawn(R"({"Canvas": {}, "Image": {"color": "#000000"}, "children": [
      {"position": [0, 400], "Widget": {"size": 200}, "Image": {"color": "#ff0000", "fill": "Horizontal", "fillAmount": 0.5}},
      {"position": [0, -400], "Widget": {"size": 100}, "Mask": {}, "CanvasGroup": {"alpha": 0.5},
       "children": [{"Widget": {"size": 300}, "Image": {}}]},
      {"Text": {"text": "I", "fontSize": 300, "color": "#00ff00"}}]})");
  const Bitmap picture = surface.Capture();
  // The red image spans x from 130 to 230 around y = 320 + 200, and half a fill ends at 180: 160
  // is red, 200 shows the black behind.
  EXPECT_EQ(picture.At(160, 520).r, 255);
  EXPECT_EQ(picture.At(200, 520).r, 0);
  // White at half alpha over black gives 128. The mask spans x from 155 to 205, so its child,
  // though wider, leaves 220 black.
  EXPECT_NEAR(picture.At(180, 120).b, 128, 1);
  EXPECT_EQ(picture.At(220, 120).b, 0);
  EXPECT_EQ(picture.At(180, 320).g, 255);
  EXPECT_EQ(picture.At(205, 320).g, 0);
}

TEST_F(UiPainterTest, AModelHidesASignBehindItButNotABalloon) {
  Spawn(R"({"position": [0, 0, -40], "Camera": {}})");
  Spawn(R"({"position": [0, 0, -5], "scale": 3,
            "ModelRenderer": {"model": "models/effects/puff", "material": {"tint": "#000000", "glow": 1}}})");
  Object& sign = Spawn(R"({"Canvas": {"space": "World", "size": 1000}, "Image": {"color": "#ff0000"}})");
  // Seen from z = -40, the black model at -5 stands before the sign at 0 and covers the middle,
  // but not x = 280.
  EXPECT_EQ(surface.Capture().At(180, 320).r, 0);
  EXPECT_EQ(surface.Capture().At(280, 320).r, 255);

  // With the sign off, red in the middle can come only from the billboard, which is drawn over the
  // model.
  sign.SetActive(false);
  Spawn(R"({"rotation": 90, "Canvas": {"space": "Billboard"}, "Image": {"color": "#ff0000"}})");
  EXPECT_EQ(surface.Capture().At(180, 320).r, 255);
}

}  // namespace
