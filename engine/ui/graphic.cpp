/*
 * Builds quads for graphics and animates their opacity. A graphic makes its own quads first, then
 * the enabled mesh effects beside it rework them in component order. Each effect gets what the one
 * before it left.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

UiQuad UiQuad::Of(const Picture* picture, const Rect& area, const Rect& uv, Color color) {
  return {picture,
          {{{area.min, uv.min, color},
            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
            {area.max, uv.max, color},
            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}}};
}

void Graphic::Declare(Fields& f) {
  f("color", color);
  f("raycastTarget", raycastTarget);
}

void Graphic::BuildWithEffects(const Rect& rect, UiMesh& mesh) {
  Build(rect, mesh);
  for (const auto& component : Owner().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->ModifyMesh(rect, mesh);
  }
}

Tween Graphic::Fade(float to, float seconds) {
  // Only alpha is written, so the rest of the colour may change during a fade.
  const Tween::Property alpha{
      [](const Entity& self, int) { return Vec4(static_cast<const Graphic&>(self).color.a); },
      [](Entity& self, int, Vec4 value) { static_cast<Graphic&>(self).color.a = value.x; }};
  return Tween::Of(*this, alpha, Vec4(to), seconds);
}
