/*
 * Draws small scenes off screen and judges them by the colour of single pixels and, where work
 * should be shared or skipped, by the draw counts. The fixture lays a still white floor under a
 * slanted camera; a test adds red tiles, calls Draw, then asks At what shows at a point of the
 * world. At projects with the camera as it stands now, so a change to the scene or the camera
 * needs a Draw before it is looked at. The last test checks the camera's mapping by numbers alone.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/window/offscreen.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
// Frames given to the shadows of a still thing that moved, and to the counts after many things
// were added. The moved thing itself must show after one frame.
constexpr int kSettlingFrames = 15;

// A white square that faces up.
Asset<Model> MakeTile(float size) {
  Model model;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    // Corners lie half a size from the centre, so size 2 spans -1 to 1 in x and z. Their order
    // makes the cross product of each triangle's edges point to +y, the side that is drawn.
    model.vertices.push_back({Vec3(corner.x, 0, corner.y) * (size / 2), kUp, Vec4(1)});
  }
  model.triangles = {{0, 1, 2}, {0, 2, 3}};
  model.joints = {{.vertexCount = 4}};
  model.Settle();
  return std::make_shared<const Model>(model);
}

// The game's view of a white floor.
class RendererTest : public EngineTest {
 protected:
  enum class Seen { Sunlit, Shaded, Red, Other };

  RendererTest() {
    Device::Get().screenSize = {180, 320};
    Add(MakeTile(200), {}, true).SetMaterial({});
  }

  ModelRenderer& Add(const Asset<Model>& model, Vec3 position, bool still) {
    Object& object = Scene::Get().Create("Tile");
    object.SetPosition(position);
    object.SetStill(still);
    ModelRenderer& renderer = object.Add<ModelRenderer>();
    renderer.SetModel(model);
    renderer.SetMaterial({kRed});
    return renderer;
  }

  void Draw(int frames = 1) {
    while (frames-- > 0) engine->Step(frameTime, [this] { surface.Draw(); });
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }

  // Green separates the surfaces: below 60 is red, above 240 is white in full sun, and 60 to 240
  // is white in shadow. So (255, 150, 150) is Shaded, while (100, 100, 100) is Other for its weak
  // red.
  static Seen Classify(Pixel pixel) {
    if (pixel.r < 180) return Seen::Other;
    return pixel.g < 60 ? Seen::Red : pixel.g > 240 ? Seen::Sunlit : Seen::Shaded;
  }
  Seen At(Vec3 point) const {
    const glm::ivec2 pixel(camera.WorldToScreen(point));
    return Classify(CaptureScreen()->At(pixel.x, pixel.y));
  }
  // Follows the sun's ray through the point to the floor at y = 0: with rays (1, -2, 0), the point
  // (0, 4, 0) lands on (2, 0, 0). The rays must not be level, as their y is divided by.
  static Vec3 ShadowOf(Vec3 point) {
    const Vec3 rays = Daylight().SunDirection();
    return point - rays * (point.y / rays.y);
  }

  Offscreen surface;
  // The horizontal distance to the origin, the root of 20² + 20², equals the height of 28.2843, so
  // a pitch of 45 degrees puts the origin in the middle of the picture.
  Camera& camera =
      *Spawn(R"({"position": [-20, 28.2843, -20], "rotation": [45, 45, 0], "Camera": {}})").Find<Camera>();
  Asset<Model> tile = MakeTile(2);
};

TEST_F(RendererTest, StillThingsAndTheirShadowsComeMoveAndGo) {
  const Vec3 first(0, 4, 0);
  const Vec3 second(4, 4, 6);
  const Vec3 neighbour(-2.5f, 4, 0);
  // Stays in place throughout, to show that redoing the shadows for the other tile does not lose
  // this one's.
  Add(tile, neighbour, true);
  Draw();
  EXPECT_EQ(At(ShadowOf(first)), Seen::Sunlit);

  ModelRenderer& roof = Add(tile, first, true);
  Draw();
  EXPECT_EQ(At(first), Seen::Red);
  EXPECT_EQ(At(ShadowOf(first)), Seen::Shaded);

  roof.Owner().SetPosition(second);
  Draw();
  EXPECT_EQ(At(first), Seen::Sunlit);
  EXPECT_EQ(At(second), Seen::Red);
  Draw(kSettlingFrames);
  EXPECT_EQ(At(second), Seen::Red);
  EXPECT_EQ(At(ShadowOf(second)), Seen::Shaded);
  EXPECT_EQ(At(ShadowOf(first)), Seen::Sunlit);
  EXPECT_EQ(At(ShadowOf(neighbour)), Seen::Shaded);

  roof.SetMaterial({});
  Draw();
  EXPECT_EQ(At(second), Seen::Sunlit);

  roof.Owner().Destroy();
  Draw(2);
  EXPECT_EQ(At(ShadowOf(second)), Seen::Sunlit);
}

TEST_F(RendererTest, RepeatsShareADrawAndWhatIsOffScreenCostsNothing) {
  Draw(2);
  const DrawStats empty = surface.Stats();
  for (int i = 0; i < 100; ++i) Add(tile, {200, 1, i}, i % 2 == 0);
  Draw(kSettlingFrames);
  EXPECT_EQ(surface.Stats().triangles, empty.triangles);

  for (int i = 0; i < 100; ++i) Add(tile, {0, 1 + 0.01f * i, 0}, false);
  // All of these share one model, whereas each turn of the next loop builds a model of its own
  // with equal contents. Together they may still add only two draw calls.
  for (int i = 0; i < 5; ++i) Add(MakeTile(1), {-3, 1 + i, -3}, false);
  Draw();
  EXPECT_EQ(surface.Stats().drawCalls, empty.drawCalls + 2);
  EXPECT_EQ(At({0, 2, 0}), Seen::Red);
  EXPECT_EQ(At({-3, 1, -3}), Seen::Red);
}

// A scale of -1 along x reverses the winding of the triangles, so culling by winding alone would
// drop the tile. One tile is still and one is not, to cover both kinds.
TEST_F(RendererTest, AMirroredModelIsNotInsideOut) {
  Add(tile, {0, 1, 0}, true).Owner().SetLocalScale({-1, 1, 1});
  Add(tile, {4, 1, 4}, false).Owner().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_EQ(At({0, 1, 0}), Seen::Red);
  EXPECT_EQ(At({4, 1, 4}), Seen::Red);
}

TEST_F(RendererTest, SceneryThatFacedAwayIsThereWhenTheCameraTurnsToIt) {
  const Vec3 place(0, 2, 0);
  // Stands the tile on its edge, facing away from the camera, so its one drawn side is hidden
  // until the camera moves across the origin.
  Add(tile, place, true).Owner().SetRotation(Euler(90, 45, 0));
  Draw();
  EXPECT_NE(At(place), Seen::Red);
  camera.Owner().SetPosition({20, 28, 20});
  camera.Owner().LookAt({});
  Draw();
  EXPECT_EQ(At(place), Seen::Red);
}

// A red square turned on the white floor: along a row, its slanted edges step from one colour to the other.
TEST_F(RendererTest, EdgesAreSmoothedAndFlatColoursLeftAlone) {
  Add(MakeTile(5), {0, 0.5f, 0}, false).Owner().SetRotation(TurnAbout(kUp, 20));
  Draw();
  const Bitmap screen = *CaptureScreen();
  const auto isBetween = [](Pixel pixel) { return pixel.r > 200 && pixel.g > 50 && pixel.g < 200; };

  int edges = 0;
  int smoothed = 0;
  const glm::ivec2 middle(camera.WorldToScreen({0, 0.5f, 0}));
  for (int y = middle.y - 15; y <= middle.y + 15; ++y) {
    // Inside, the square is one flat colour.
    EXPECT_EQ(screen.At(middle.x, y), screen.At(middle.x + 1, y)) << y;
    // Walks left and right from the middle to the first pixel that is not red. The limits on x
    // keep the pixel one step further inside the bitmap. That one is looked at too, since a blend
    // with green below 60 or above 240 may sit beside the stop.
    for (const int way : {-1, 1}) {
      int x = middle.x;
      while (x > 1 && x < screen.Size().x - 2 && Classify(screen.At(x, y)) == Seen::Red) x += way;
      ++edges;
      smoothed += isBetween(screen.At(x, y)) || isBetween(screen.At(x + way, y));
    }
  }
  // 31 rows with two edges each make 62 edges, of which at least 46 must show a blend.
  EXPECT_GE(smoothed, edges * 3 / 4) << edges;
}

TEST_F(RendererTest, ACameraDrawsOnlyItsLayersIntoItsTarget) {
  Add(tile, {0, 0.5f, 0}, true).Owner().SetLayer(3);
  camera.target = std::make_shared<RenderTarget>(glm::ivec2(64));
  // Bit 3 stands for layer 3. The floor was left off that layer, so the corner of the picture must
  // show the background.
  camera.cullingMask = 1 << 3;
  camera.Render();
  const Bitmap picture = camera.target->Read();
  EXPECT_EQ(Classify(picture.At(32, 32)), Seen::Red);
  EXPECT_EQ(picture.At(2, 2), Pixel::From(Daylight().background));
  EXPECT_EQ(Camera::Main(), nullptr);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenTheWorldAndTheScreenWithoutAWindow) {
  const Camera& camera = *Spawn(R"({"position": [0, 0, -10], "Camera": {"fieldOfView": 90}})").Find<Camera>();
  EXPECT_EQ(Camera::Main(), &camera);
  // At depth 10 a view of 90 degrees reaches 10 up and down. On a screen of 720 by 1280, 5 units
  // are 320 pixels from the centre (360, 640), which gives (680, 960); z carries the depth.
  EXPECT_TRUE(IsNear(camera.WorldToScreen({5, 5, 0}), {680, 960, 10}, 0.01f));
  EXPECT_TRUE(IsNear(camera.ScreenToWorld({680, 960, 10}), {5, 5, 0}));
  // The half width at depth 10 is 10 * 720 / 1280 = 5.625, so 5.5 is inside and 5.7 outside. The
  // third point lies behind the camera.
  EXPECT_TRUE(camera.Sees({5.5f, 0, 0}));
  EXPECT_FALSE(camera.Sees({5.7f, 0, 0}));
  EXPECT_FALSE(camera.Sees({0, 0, -20}));
}

}  // namespace
