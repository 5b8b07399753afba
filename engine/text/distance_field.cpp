/*
 * Turns coverage samples into a smaller bitmap of distances to the shape's edge. Each edge point,
 * interpolated between two samples, lowers the squared distances of the pixels near it. The last
 * pass takes the root and signs it by whether the pixel's middle is covered.
 */
#include "engine/text/distance_field.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace {

constexpr int kFine = kSamplesPerFieldPixel;
constexpr float kHalfCovered = 127.5f;

bool IsCovered(int sample) { return sample > kHalfCovered; }

// Calls `visit` wherever the edge passes between two neighbouring samples, in the field's pixels.
void ForEachEdgePoint(std::span<const uint8_t> coverage, glm::ivec2 size, auto visit) {
  // From 100 to 255 this gives 27.5 / 155, about 0.18 of the way. It is used only across the half,
  // so the divisor is never zero.
  const auto crossing = [](int here, int there) { return (kHalfCovered - here) / (there - here); };
  for (int y = 0; y + 1 < size.y; ++y) {
    const uint8_t* row = &coverage[y * size.x];
    for (int x = 0; x + 1 < size.x; ++x) {
      const int here = row[x], right = row[x + 1], above = row[x + size.x];
      if (here == right && here == above) continue;
      const Vec2 middle = Vec2(x, y) + 0.5f;
      if (IsCovered(here) != IsCovered(right)) visit((middle + Vec2(crossing(here, right), 0)) / Vec2(kFine));
      if (IsCovered(here) != IsCovered(above)) visit((middle + Vec2(0, crossing(here, above))) / Vec2(kFine));
    }
  }
}

// Each point of the edge is tried on the pixels within its reach, four at a time; so `stride` is a multiple
// of four.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, glm::ivec2 size, int stride,
                                    int spread) {
  // Starting at the largest distance the field can tell leaves pixels that no edge reaches at
  // exactly 0 or 255.
  std::vector<float> nearest(stride * size.y, spread * spread);
  ForEachEdgePoint(coverage, size * kFine, [&](Vec2 point) {
    const glm::ivec2 low = glm::max(glm::ivec2(point) - spread, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(point) + spread + 1, size);
    // May run past the width into the row's padding: a width of 10 has a stride of 12, and the
    // last step fills 8 to 11.
    for (int x = low.x / 4 * 4; x < high.x; x += 4) {
      const Vec4 dx = Vec4(0.5f, 1.5f, 2.5f, 3.5f) + (x - point.x), across = dx * dx;
      for (int y = low.y; y < high.y; ++y) {
        const float dy = y + 0.5f - point.y;
        float* four = &nearest[y * stride + x];
        for (int i = 0; i < 4; ++i) four[i] = std::min(across[i] + dy * dy, float{four[i]});
      }
    }
  });
  return nearest;
}

// By the four samples around the pixel's middle.
bool IsInside(std::span<const uint8_t> coverage, int width, glm::ivec2 pixel) {
  // The first pixel's middle lies between samples 1 and 2 both ways.
  const glm::ivec2 sample = pixel * kFine + kFine / 2;
  const size_t above = sample.y * width + sample.x, below = above - width;
  return coverage[above] + coverage[above - 1] + coverage[below] + coverage[below - 1] > 4 * kHalfCovered;
}

}  // namespace

Bitmap MakeDistanceField(std::span<const uint8_t> coverage, glm::ivec2 size, int spread) {
  const int stride = (size.x + 3) / 4 * 4;
  const std::vector<float> squared = SquaredDistances(coverage, size, stride, spread);
  Bitmap field(size, {255, 255, 255, 0});
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float side = IsInside(coverage, size.x * kFine, {x, y}) ? 1 : -1;
      // With a spread of 10, 5 pixels inside gives 127.5 * 1.5, so 191, and 5 outside gives 64.
      field.At(x, y).a = std::lround(kHalfCovered * (1 + side * std::sqrt(squared[y * stride + x]) / spread));
    }
  }
  return field;
}
