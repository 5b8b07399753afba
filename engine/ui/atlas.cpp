#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

#include "engine/ui/picture.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 400;
constexpr int kShelfStep = 16;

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
  return entry->second;
}

void Atlas::MakeRoom() {
  std::erase_if(_singles, [this](const auto& single) {
    const auto [slot, generation, halvings] = single.first;
    return !Entity::Lookup({slot, generation}) && _places.erase(single.first) > 0;
  });
  if (!std::exchange(_hasRunFull, false)) return;
  _singles.clear();
  _places.clear();
  _shelves.clear();
  _usedHeight = 0;
  if (std::exchange(_pageHeight, kPageSize) == kPageSize) return;
  _page = {};
  _page = MakeGpuTexture(GL_RGBA8, glm::ivec2(kPageSize));
}

Atlas::Place Atlas::Add(const Key& key, const Bitmap& framed) {
  const glm::ivec2 size = framed.Size();
  if (size.x * size.y <= kLargestShared * kLargestShared && size.x <= kPageSize) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    glm::ivec2& next = _shelves.try_emplace(height, kPageSize, 0).first->second;
    if (next.x + size.x > kPageSize && _usedHeight + height <= _pageHeight)
      next = {0, std::exchange(_usedHeight, _usedHeight + height)};
    if (next.x + size.x <= kPageSize)
      return Upload(framed, _page, {std::exchange(next.x, next.x + size.x), next.y},
                    Vec2(kPageSize, _pageHeight));
    _hasRunFull = true;
  }
  return Upload(framed, _singles[key] = MakeGpuTexture(GL_RGBA8, size), {}, size);
}
