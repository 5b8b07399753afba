/*
 * Both effects rewrite the vertices of a finished mesh in place, quad by quad, from fields that
 * their setters merely store. The gradient changes only colours and the flip only positions and
 * corner order. Both work from a corner's offset to the centre of its rectangle.
 */
#include "foundation/ui/mesh_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace Velquin::UI::Util {

void UIGradient::Declare(Fields& f) {
  f("color1", Color1);
  f("color2", Color2);
  f("angle", _angle);
  f("pivot", _pivot);
}

void UIGradient::ModifyMesh(const Rect& rect, UiMesh& mesh) {
  const bool isText = Owner().Find<Text>() != nullptr;
  if (!isText && rect.Size().x * rect.Size().y == 0) return;
  const Vec2 dir = isText ? RotationDir(_angle) : CompensateAspectRatio(rect, RotationDir(_angle));
  for (UiQuad& quad : mesh) {
    const Rect span = isText ? Rect{quad.corners[0].position, quad.corners[2].position} : rect;
    for (UiVertex& corner : quad.corners) {
      // Offsets run from -0.5 to 0.5 across the span. At angle 0 and pivot 0 the bottom edge gets
      // -0.5 + 0.5 = 0, which is Color2, and the top edge 1, which is Color1. The product keeps
      // the tint that the corner already had.
      const Vec2 offset = (corner.position - span.Center()) / span.Size();
      corner.color =
          corner.color * Lerp(Color2, Color1, Saturate(dir.y * offset.x + dir.x * offset.y + 0.5f + _pivot));
    }
  }
}

void UIGradient::Set(float angle) { _angle = std::fmod(angle, 360.0f); }

void UIGradient::Set(Color color1, Color color2, float angle) {
  Color1 = color1;
  Color2 = color2;
  _angle = angle;
}

Vec2 UIGradient::RotationDir(float angle) { return {std::cos(ToRadians(angle)), std::sin(ToRadians(angle))}; }

Vec2 UIGradient::CompensateAspectRatio(const Rect& rect, Vec2 dir) {
  // Divides by the width, which is why ModifyMesh turns away empty rectangles first. For 200x100
  // at 45 degrees, (0.71, 0.71) becomes about (0.45, 0.89).
  return Normalized(Vec2(dir.x * rect.Size().y / rect.Size().x, dir.y));
}

void SpriteFlip::Declare(Fields& f) {
  f("isLay", IsLay);
  f("horizontal", Horizontal);
  f("vertical", Vertical);
}

void SpriteFlip::ModifyMesh(const Rect& rect, UiMesh& mesh) {
  const Vec2 size = rect.Size(), mirror(Horizontal ? -1 : 1, Vertical ? -1 : 1);
  for (UiQuad& quad : mesh) {
    for (UiVertex& corner : quad.corners) {
      Vec2 offset = corner.position - rect.Center();
      // A quarter turn made in fractions of the size, so the result still fills the rectangle: in
      // 200x100 the corner at (100, 50) goes to (-100, 50).
      if (IsLay && size.x * size.y != 0) offset = Vec2(-offset.y / size.y, offset.x / size.x) * size;
      corner.position = rect.Center() + offset * mirror;
    }
    // One mirror reverses the winding of the corners; two amount to a half turn and leave it as it
    // was.
    if (Horizontal != Vertical) std::ranges::reverse(quad.corners);  // It keeps facing the viewer.
  }
}

void SpriteFlip::Set(bool horizontal, bool vertical, bool isLay) {
  Horizontal = horizontal;
  Vertical = vertical;
  IsLay = isLay;
}

}  // namespace Velquin::UI::Util
