#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

#include "engine/ui/picture.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 400;
constexpr int kShelfStep = 16;
// A large picture leaves the GPU when it has not been drawn for so long, as a closed panel's do.
constexpr int64_t kFramesUnseen = 60;
// A shelf takes pictures down to half its height.
constexpr int kShelfSpread = 2;

// The premultiplied average of the square of pixels that so many halvings make one.
Pixel Average(const Bitmap& bitmap, glm::ivec2 corner, int halvings) {
  const glm::ivec2 last = bitmap.Size() - 1, end = corner + (1 << halvings);
  unsigned r = 0, g = 0, b = 0, a = 0;
  for (int y = corner.y; y < end.y; ++y) {
    for (int x = corner.x; x < end.x; ++x) {
      const Pixel p = bitmap.At(std::min(x, last.x), std::min(y, last.y));
      r += p.r * p.a;
      g += p.g * p.a;
      b += p.b * p.a;
      a += UINT8_MAX * p.a;
    }
  }
  const auto mean = [halvings](unsigned sum) -> uint8_t {
    return ((sum >> 2 * halvings) + UINT8_MAX / 2) / UINT8_MAX;
  };
  return {mean(r), mean(g), mean(b), mean(a)};
}

// Shrunk, premultiplied, and with its rim repeated once so that filtering never reaches a neighbour.
Bitmap Prepared(const Bitmap& bitmap, int halvings) {
  const int side = 1 << halvings;
  const glm::ivec2 size = (bitmap.Size() + side - 1) / side;
  Bitmap framed(size + 2);
  for (int y = 0; y < framed.Size().y; ++y) {
    for (int x = 0; x < framed.Size().x; ++x) {
      framed.At(x, y) = Average(bitmap, glm::clamp(glm::ivec2(x, y) - 1, {}, size - 1) * side, halvings);
    }
  }
  return framed;
}

Atlas::Place Upload(const Bitmap& framed, const GpuName& texture, glm::ivec2 at, Vec2 textureSize) {
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, framed.Size().x, framed.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                  framed.Pixels().data());
  return {texture.Get(), {Vec2(at + 1) / textureSize, Vec2(at + framed.Size() - 1) / textureSize}};
}

}  // namespace

// Half a page is enough on a small screen.
Atlas::Atlas() : _pageHeight(kPageSize / 2), _page(MakeGpuTexture(GL_RGBA8, {kPageSize, _pageHeight})) {}

const Atlas::Place& Atlas::Find(const Picture* picture, int halvings) {
  const Entity::Id id = picture ? picture->GetId() : Entity::Id{};
  const auto [entry, isNew] = _places.try_emplace({id.slot, id.generation, halvings});
  if (isNew)
    entry->second = Add(
        entry->first, Prepared(picture ? picture->Render() : Bitmap({1, 1}, {255, 255, 255, 255}), halvings));
  if (entry->second.texture != _page.Get()) _singles.at(entry->first).lastDrawn = _frame;
  return entry->second;
}

void Atlas::MakeRoom() {
  ++_frame;
  std::erase_if(_singles, [this](const auto& single) {
    const auto [slot, generation, halvings] = single.first;
    const bool isGone =
        !Entity::Lookup({slot, generation}) || _frame - single.second.lastDrawn > kFramesUnseen;
    return isGone && _places.erase(single.first) > 0;
  });
  if (!std::exchange(_hasRunFull, false)) return;
  _singles.clear();
  _places.clear();
  _shelves.clear();
  _usedHeight = 0;
  if (_pageHeight == kPageSize) return;
  _pageHeight = kPageSize;
  _page = {};
  _page = MakeGpuTexture(GL_RGBA8, {kPageSize, _pageHeight});
}

Atlas::Place Atlas::Add(const Key& key, const Bitmap& framed) {
  const glm::ivec2 size = framed.Size();
  if (size.x * size.y <= kLargestShared * kLargestShared && size.x <= kPageSize) {
    if (const std::optional<glm::ivec2> at = PlaceOnPage(size))
      return Upload(framed, _page, *at, Vec2(kPageSize, _pageHeight));
    _hasRunFull = true;
  }
  Single& single = _singles[key] = {MakeGpuTexture(GL_RGBA8, size), _frame};
  return Upload(framed, single.texture, {}, size);
}

// On the lowest shelf that it fits and wastes little of, or else on a new one.
std::optional<glm::ivec2> Atlas::PlaceOnPage(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits =
        shelf.height >= height && shelf.height <= height * kShelfSpread && shelf.end + size.x <= kPageSize;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best && _usedHeight + height <= _pageHeight) {
    best = &_shelves.emplace_back(_usedHeight, height, 0);
    _usedHeight += height;
  }
  if (!best) return std::nullopt;
  return glm::ivec2(std::exchange(best->end, best->end + size.x), best->y);
}
