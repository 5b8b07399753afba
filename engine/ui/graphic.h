#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/widget.h"

class Picture;

struct UiVertex {
  Vec2 position;
  // 0 to 1 across the picture, from its bottom left.
  Vec2 uv;
  Color color;
};

// Bottom left, top left, top right, bottom right.
struct UiQuad {
  static constexpr Rect kWhole{{0, 0}, {1, 1}};
  static UiQuad Of(const Picture* picture, const Rect& area, const Rect& uv, Color color);

  // Null is plain white.
  const Picture* picture = nullptr;
  std::array<UiVertex, 4> corners;
  // For a distance field, the value at which the ink ends; 0 for an ordinary picture.
  float edge = 0;
  // One of several layers under something else. It fades sooner, so that the pile never shows through.
  bool isPiledUp = false;
};

using UiMesh = std::vector<UiQuad>;

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
 public:
  void Declare(Fields& f) override;

  // Appends its quads, around the pivot. It is called for each frame that is drawn.
  virtual void Build(const Rect& rect, UiMesh& mesh) = 0;
  // Build, and then the mesh effects of its object.
  void BuildWithEffects(const Rect& rect, UiMesh& mesh);

  Tween Fade(float to, float seconds);

  Color color;
  // Whether it takes touches and keeps them from what is behind. One with a pointer handler always does.
  bool raycastTarget = false;
};

// Rewrites the quads of the graphic on its object, while it is enabled.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(const Rect& rect, UiMesh& mesh) = 0;
};
