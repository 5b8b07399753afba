/*
 * Turns a sprite or a plain rectangle into quads. Build fits the area to the sprite's proportions
 * if asked, then makes a fan of triangles for a radial fill or up to nine slices otherwise. Slices
 * lie between four cuts on each axis, which a straight fill trims first.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace {

// The places of the four cuts along one axis, and of their counterparts in the sprite.
struct Cuts {
  std::array<float, 4> at, uv;

  // Trims from the far end back. With cuts at 0, 10, 90 and 100 and a limit of 50, the last two
  // both move to 50, and the third takes the sprite coordinate halfway between the second's and
  // its own.
  void EndAt(float limit) {
    for (int i = 3; i > 0 && at[i] > limit; --i) {
      uv[i] =
          at[i - 1] < limit ? Lerp(uv[i - 1], uv[i], (limit - at[i - 1]) / (at[i] - at[i - 1])) : uv[i - 1];
      at[i] = limit;
    }
  }
};

}  // namespace

void Image::Declare(Fields& f) {
  Graphic::Declare(f);
  f("sprite", sprite);
  f("border", border);
  f("borderScale", borderScale);
  f("preservesAspect", preservesAspect);
  f("fill", fill);
  f("fillAmount", fillAmount);
}

void Image::Build(const Rect& rect, UiMesh& mesh) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  Rect area = rect;
  if (preservesAspect && ShownSprite()) {
    const Vec2 native = ShownSprite()->Size(), room = rect.Size() / native;
    const Vec2 half = native * glm::min(room.x, room.y) / 2.0f;
    area = {rect.Center() - half, rect.Center() + half};
  }
  fill == Fill::Radial ? AddSector(area, mesh) : AddSlices(area, mesh);
}

Tween Image::FillTo(float amount, float seconds) {
  return Tween::Of(*this, Tween::Field<&Image::fillAmount, Image>(), Vec4(amount), seconds);
}

void Image::AddSlices(const Rect& area, UiMesh& mesh) const {
  const Vec2 native = ShownSprite() ? ShownSprite()->Size() : Vec2(1);
  Cuts cuts[2];
  for (int axis = 0; axis < 2; ++axis) {
    const float near = border[axis], far = border[axis + 2], from = area.min[axis], to = area.max[axis];
    // Borders too big for the area shrink together: 40 and 40 in a width of 60 get 0.75, so 30
    // each.
    const float scale = near + far > 0 ? glm::min(borderScale, (to - from) / (near + far)) : 0;
    cuts[axis] = {
        {from, from + near * scale, to - far * scale, to},
        {uv.min[axis], uv.min[axis] + near / native[axis], uv.max[axis] - far / native[axis], uv.max[axis]}};
    if (fill == (axis == 0 ? Fill::Horizontal : Fill::Vertical))
      cuts[axis].EndAt(Lerp(from, to, Saturate(fillAmount)));
  }
  const auto& [x, y] = cuts;
  for (int cell = 0; cell < 9; ++cell) {
    const int i = cell % 3, j = cell / 3;
    // Cells without width or height, such as those of an absent border, are dropped.
    if (x.at[i] >= x.at[i + 1] || y.at[j] >= y.at[j + 1]) continue;
    mesh.push_back(UiQuad::Of(ShownSprite(), {{x.at[i], y.at[j]}, {x.at[i + 1], y.at[j + 1]}},
                              {{x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]}}, color));
  }
}

// A fan from the middle to the rectangle's rim, an eighth of a turn to each triangle.
void Image::AddSector(const Rect& area, UiMesh& mesh) const {
  const auto vertex = [&](Vec2 unit) {
    return UiVertex{area.min + area.Size() * unit, uv.min + uv.Size() * unit, color};
  };
  const auto onRim = [&](float eighths) {
    const Vec2 out(std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4));
    // Dividing by the larger part pushes the circle out to the rim, so that one eighth lands
    // exactly on a corner.
    return vertex(0.5f + 0.5f * out / glm::max(std::abs(out.x), std::abs(out.y)));
  };
  const float end = Saturate(fillAmount) * 8;
  for (int eighth = 0; eighth < end; ++eighth) {
    // An amount of 0.3 ends at 2.4 eighths, so the third triangle is cut short.
    const UiVertex last = onRim(glm::min(eighth + 1.0f, end));
    mesh.push_back({ShownSprite(), {vertex(Vec2(0.5f)), onRim(eighth), last, last}});
  }
}
