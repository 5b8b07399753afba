#include "engine/ui/atlas.h"

#include <memory>
#include <vector>

#include "engine/ui/picture.h"
#include "engine/window/offscreen.h"
#include "tests/support/engine_test.h"

namespace {

constexpr int kPageWidth = 2048;

class AtlasTest : public EngineTest {
 protected:
  // Icons and panels of many heights, as one screen of the UI has them, filling about `share` of a half page.
  std::vector<std::unique_ptr<Sprite>> MakeScreen(float share, int seed) {
    std::vector<std::unique_ptr<Sprite>> pictures;
    for (long area = 0; area < share * kPageWidth * kPageWidth / 2; ++seed) {
      const glm::ivec2 size(40 + seed * 37 % 180, 20 + seed * 53 % 280);
      pictures.push_back(std::make_unique<Sprite>(Bitmap(size, {255, 255, 255, 255})));
      area += static_cast<long>(size.x + 2) * (size.y + 2);
    }
    return pictures;
  }

  // How many of them share the page, and how tall the page is.
  std::pair<size_t, int> Show(const std::vector<std::unique_ptr<Sprite>>& pictures) {
    // The white spot is the first thing on a page started afresh.
    const unsigned page = atlas.Find(nullptr, 0).texture;
    size_t onPage = 0;
    int pageHeight = 0;
    for (const auto& picture : pictures) {
      const Atlas::Place& place = atlas.Find(picture.get(), 0);
      if (place.texture != page) continue;
      ++onPage;
      pageHeight = static_cast<int>(std::lround(picture->PixelSize().y / (place.uv.max.y - place.uv.min.y)));
    }
    atlas.MakeRoom();
    return {onPage, pageHeight};
  }

  Offscreen surface;
  Atlas atlas;
};

TEST_F(AtlasTest, PacksAScreenOfPicturesOnHalfAPageAndGrowsOnlyForOneThatNeedsMore) {
  const auto first = MakeScreen(0.6f, 0);
  EXPECT_EQ(Show(first), std::pair(first.size(), kPageWidth / 2));

  // The next screen does not fit beside the last one, but it fits alone.
  const auto second = MakeScreen(0.6f, 1000);
  EXPECT_LT(Show(second).first, second.size());
  EXPECT_EQ(Show(second), std::pair(second.size(), kPageWidth / 2));
  EXPECT_EQ(Show(second), std::pair(second.size(), kPageWidth / 2));

  const auto crowded = MakeScreen(1.4f, 2000);
  EXPECT_LT(Show(crowded).first, crowded.size());
  EXPECT_LT(Show(crowded).first, crowded.size());
  EXPECT_EQ(Show(crowded), std::pair(crowded.size(), kPageWidth));
}

TEST_F(AtlasTest, APictureTooLargeOrTallForThePageHasATextureOfItsOwn) {
  const unsigned page = atlas.Find(nullptr, 0).texture;
  const auto large = std::make_unique<Sprite>(Bitmap({900, 700}, {255, 0, 0, 128}));
  const Atlas::Place place = atlas.Find(large.get(), 0);
  EXPECT_NE(place.texture, page);
  EXPECT_EQ(place.uv.min, Vec2(0));
  EXPECT_EQ(place.uv.max, Vec2(1));
  EXPECT_EQ(atlas.Find(large.get(), 0).texture, place.texture);
  EXPECT_EQ(atlas.Find(large.get(), 1).texture, page);

  // Taller than half a page, though small: it would run the page full every frame.
  const auto tall = std::make_unique<Sprite>(Bitmap({60, 1500}));
  const auto small = std::make_unique<Sprite>(Bitmap({40, 40}));
  for (int frame = 0; frame < 3; ++frame) {
    atlas.Find(small.get(), 0);
    EXPECT_NE(atlas.Find(tall.get(), 0).texture, page);
    atlas.MakeRoom();
  }
  const Rect uv = atlas.Find(small.get(), 0).uv;
  EXPECT_EQ(std::lround(40 / (uv.max.y - uv.min.y)), kPageWidth / 2);
}

}  // namespace
