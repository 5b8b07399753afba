#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

#include "engine/ui/picture.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 400;

uint8_t Premultiplied(unsigned sum) { return (sum + UINT8_MAX / 2) / UINT8_MAX; }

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
  const auto mean = [halvings](unsigned sum) { return Premultiplied(sum >> 2 * halvings); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

// Shrunk and premultiplied, with its rim repeated `rim` times so that filtering never reaches a neighbour.
Bitmap Prepared(const Bitmap& bitmap, int halvings, int rim) {
  const int side = 1 << halvings;
  const glm::ivec2 size = (bitmap.Size() + side - 1) / side;
  Bitmap framed(size + 2 * rim);
  for (int y = 0; y < framed.Size().y; ++y) {
    for (int x = 0; x < framed.Size().x; ++x) {
      framed.At(x, y) = Average(bitmap, glm::clamp(glm::ivec2(x, y) - rim, {}, size - 1) * side, halvings);
    }
  }
  return framed;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& p : bitmap.Pixels()) {
    p = {Premultiplied(p.r * p.a), Premultiplied(p.g * p.a), Premultiplied(p.b * p.a), p.a};
  }
}

void Upload(const Bitmap& bitmap, const GpuName& texture, glm::ivec2 at) {
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.Pixels().data());
}

}  // namespace

// Half a page is enough on a small screen.
Atlas::Atlas()
    : _pageHeight(kPageSize / 2),
      _page(MakeGpuTexture(GL_RGBA8, {kPageSize, _pageHeight})),
      _skyline{{0, 0, kPageSize}} {}

const Atlas::Place& Atlas::Find(const Picture* picture, int halvings) {
  const Entity::Id id = picture ? picture->GetId() : Entity::Id{};
  const auto [entry, isNew] = _places.try_emplace({id.slot, id.generation, halvings});
  if (!isNew) return entry->second;
  Bitmap bitmap = picture ? picture->Render() : Bitmap({1, 1}, {255, 255, 255, 255});
  const glm::ivec2 size = (bitmap.Size() + (1 << halvings) - 1) >> halvings;
  // Whatever is shared fits on half a page, so that no one picture can run the page full each frame.
  const bool isShared = size.x * size.y <= kLargestShared * kLargestShared &&
                        glm::all(glm::lessThanEqual(size + 2, glm::ivec2(kPageSize, kPageSize / 2)));
  if (isShared) entry->second = Share(Prepared(bitmap, halvings, 1));
  // One that the page has no room for goes on its own, and the page starts afresh before the next frame.
  // Its own texture is clamped, so it needs no rim, and a large picture is not copied at its full size.
  if (!isShared || entry->second.texture == 0) {
    if (halvings == 0) {
      Premultiply(bitmap);
    } else {
      bitmap = Prepared(bitmap, halvings, 0);
    }
    entry->second = Single(entry->first, bitmap);
  }
  return entry->second;
}

void Atlas::MakeRoom() {
  std::erase_if(_singles, [this](const auto& single) {
    const auto [slot, generation, halvings] = single.first;
    return !Entity::Lookup({slot, generation}) && _places.erase(single.first) > 0;
  });
  // What ran the page full may be what the last screen left there, so the page is first started afresh at
  // its size. Only if what one frame shows cannot fit does it grow.
  const bool mustGrow = std::exchange(_hasStartedAfresh, false) && _hasRunFull;
  if (!std::exchange(_hasRunFull, false)) return;
  _singles.clear();
  _places.clear();
  _skyline = {{0, 0, kPageSize}};
  _hasStartedAfresh = true;
  if (!mustGrow || _pageHeight == kPageSize) return;
  _pageHeight = kPageSize;
  _page = {};
  _page = MakeGpuTexture(GL_RGBA8, glm::ivec2(kPageSize));
}

// Where its top would be lowest, and of such places the leftmost.
Atlas::Place Atlas::Share(const Bitmap& framed) {
  const glm::ivec2 size = framed.Size();
  size_t best = _skyline.size();
  glm::ivec2 at(0, _pageHeight);
  for (size_t first = 0; first < _skyline.size() && _skyline[first].x + size.x <= kPageSize; ++first) {
    int y = 0;
    for (size_t i = first; i < _skyline.size() && _skyline[i].x < _skyline[first].x + size.x; ++i)
      y = std::max(y, _skyline[i].y);
    if (y + size.y <= _pageHeight && y < at.y) {
      best = first;
      at = {_skyline[first].x, y};
    }
  }
  if (best == _skyline.size()) {
    _hasRunFull = true;
    return {0, {}};
  }

  // The new top replaces the stretches that it covers, and the one that it covers in part is cut short.
  const int end = at.x + size.x;
  auto covered = _skyline.begin() + static_cast<std::ptrdiff_t>(best);
  while (covered != _skyline.end() && covered->x + covered->width <= end) covered = _skyline.erase(covered);
  if (covered != _skyline.end() && covered->x < end) {
    covered->width -= end - covered->x;
    covered->x = end;
  }
  _skyline.insert(covered, {at.x, at.y + size.y, size.x});

  Upload(framed, _page, at);
  const Vec2 pageSize(kPageSize, _pageHeight);
  return {_page.Get(), {Vec2(at + 1) / pageSize, Vec2(at + size - 1) / pageSize}};
}

Atlas::Place Atlas::Single(const Key& key, const Bitmap& bitmap) {
  const GpuName& texture = _singles[key] = MakeGpuTexture(GL_RGBA8, bitmap.Size());
  Upload(bitmap, texture, {});
  return {texture.Get(), {Vec2(0), Vec2(1)}};
}
