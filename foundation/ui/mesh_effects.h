#pragma once

#include "engine/ui/graphic.h"

// Graphics are rebuilt for every frame, so a change here shows at once and nothing has to be marked.
namespace Velquin::UI::Util {

// Tints a graphic from `Color2` to `Color1`: upward at 0 degrees, rightward at 90. On a text, each letter
// shows the whole of it.
class UIGradient : public MeshEffect {
 public:
  void Declare(Fields& f) override;
  void ModifyMesh(const Rect& rect, UiMesh& mesh) override;

  float Angle() const { return _angle; }
  float Pivot() const { return _pivot; }
  // Shifts it, -1 to 1.
  void SetPivot(float pivot) { _pivot = glm::clamp(pivot, -1.0f, 1.0f); }
  // Only this one wraps the angle.
  void Set(float angle);
  void Set(Color color1, Color color2) { Set(color1, color2, _angle); }
  void Set(Color color1, Color color2, float angle);

  static Vec2 RotationDir(float angle);
  static Vec2 CompensateAspectRatio(const Rect& rect, Vec2 dir);

  Color Color1;
  Color Color2;

 private:
  float _angle = 0;
  float _pivot = 0;
};

// Mirrors a graphic within its rectangle, and can lay it on its side.
class SpriteFlip : public MeshEffect {
 public:
  void Declare(Fields& f) override;
  void ModifyMesh(const Rect& rect, UiMesh& mesh) override;

  void Set(bool horizontal, bool vertical) { Set(horizontal, vertical, IsLay); }
  void Set(bool horizontal, bool vertical, bool isLay);

  bool IsLay = false;
  bool Horizontal = false;
  bool Vertical = false;
};

}  // namespace Velquin::UI::Util
