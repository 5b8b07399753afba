/*
 * Renders small scenes off screen and reads the pixels back, to pin down how screenshots, texture
 * copies and rescaling treat row order, bad arguments and camera state. The fixture sets a black
 * floor under the sky colour, so a single pixel tells which way up a picture is. The rescaling
 * tests need no camera and work on bitmaps filled by hand.
 */
#include "foundation/util/capture.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "engine/window/offscreen.h"
#include "tests/support/engine_test.h"

using namespace Velquin::Util;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The lower half of the camera's view is a black floor.
class CaptureTest : public EngineTest {
 protected:
  CaptureTest() {
    Spawn(R"({"position": [0, -505, 0], "scale": [9000, 1000, 9000], "layer": 2,
              "ModelRenderer": {"model": "models/effects/puff", "material": {"tint": "#000000", "glow": 1}}})");
  }

  const Pixel sky = Pixel::From(Daylight().background);
  Offscreen surface;
  // Members are initialised in this order, so the surface exists before the camera, and the floor
  // is spawned last, in the constructor's body.
  Camera& camera = *Spawn(R"({"Camera": {}})").Find<Camera>();
};

TEST_F(CaptureTest, SaveSceneWritesASquarePictureAndSaysSoOnlyIfItDid) {
  EXPECT_TRUE(ScreenShotUtil::SaveScene(data.Path() + "/shots/", "cafe", &camera, 32));
  const std::optional<Bitmap> picture = Bitmap::DecodePng(data.Read("shots/cafe.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), glm::ivec2(32));
  // Bitmap rows count upward from the bottom: of 32 rows, row 30 is sky and row 1 is floor.
  EXPECT_EQ(picture->At(16, 30), sky);
  EXPECT_EQ(picture->At(16, 1).g, 0);
  EXPECT_EQ(Camera::Main(), &camera);

  EXPECT_FALSE(ScreenShotUtil::SaveScene("", "a", &camera, 32));
  EXPECT_FALSE(ScreenShotUtil::SaveScene(data.Path(), "", &camera, 32));
  EXPECT_FALSE(ScreenShotUtil::SaveScene(data.Path(), "a", nullptr, 32));
  // The picture saved above is a file, so it cannot serve as the folder.
  EXPECT_FALSE(ScreenShotUtil::SaveScene(data.Path() + "/shots/cafe.png", "a", &camera, 32));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("폴더"), HasSubstr("파일 이름"), HasSubstr("카메라"),
                                        HasSubstr("저장하지 못했습니다")));
}

TEST_F(CaptureTest, PictureCountsTheSourcesRowsFromItsTop) {
  const auto target = std::make_shared<RenderTarget>(glm::ivec2(64));
  TextureExtension::Capture(target, &camera);
  Texture texture{Bitmap({16, 8})};
  TextureExtension::Picture(target.get(), &texture, Rect{{0, 0}, {8, 8}});
  // Counted from the top, source row 56 of 64 begins the lowest eight rows, so floor lands in
  // columns 8 to 15.
  TextureExtension::Picture(target.get(), &texture, 0, 56, 8, 0);
  EXPECT_EQ(texture.GetBitmap().At(4, 4), sky);
  EXPECT_EQ(texture.GetBitmap().At(12, 4), (Pixel{0, 0, 0, 255}));

  // Mask 1 leaves out the floor's layer, so even the bottom rows show sky. The mask is meant for
  // this one capture, hence the check that the camera has its own back.
  TextureExtension::Capture(target, &camera, 1);
  EXPECT_EQ(target->Read().At(32, 1), sky);
  EXPECT_EQ(camera.cullingMask, ~0);
}

using TextureScaleTest = EngineTest;

TEST_F(TextureScaleTest, ResamplesEveryRowEvenOfASourceOnePixelHigh) {
  // Smooth sampling moves (2 - 1) / 4 of a pixel per column, giving 0, 50, 100, 150. Otherwise it
  // moves 2 / 4 and rounds down, reading source columns 0, 0, 1, 1.
  const std::pair<bool, std::vector<int>> cases[] = {{true, {0, 50, 100, 150}}, {false, {0, 0, 200, 200}}};
  for (const auto& [isBilinear, expected] : cases) {
    Texture texture{Bitmap({2, 1})};
    texture.Edit().At(1, 0).r = 200;
    TextureScaleUtil::ChangeScale(&texture, 4, 37, isBilinear);
    ASSERT_EQ(texture.Size(), glm::ivec2(4, 37));
    for (int i = 0; i < 4 * 37; ++i) ASSERT_EQ(texture.GetBitmap().Pixels()[i].r, expected[i % 4]) << i;
  }

  Texture texture{Bitmap({2, 2})};
  // Both sizes are bad, yet just the width is reported, because the first bad size ends the call.
  TextureScaleUtil::ChangeScale(&texture, -1, 0, true);
  TextureScaleUtil::ChangeScale(&texture, 1, 0, true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("width"), HasSubstr("height")));
  EXPECT_EQ(texture.Size(), glm::ivec2(2));
}

}  // namespace
