#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

// A sprite, or without one a plain rectangle.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { None, Horizontal, Vertical, Radial };

  void Declare(Fields& f) override;
  void Build(const Rect& rect, UiMesh& mesh) override;

  const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
  Tween FillTo(float amount, float seconds);

  Asset<Sprite> sprite;
  Asset<Sprite> overrideSprite;
  // Left, bottom, right and top, in the sprite's units: these keep their size while the middle stretches.
  Vec4 border{};
  // The size at which the border is drawn.
  float borderScale = 1;
  bool preservesAspect = false;
  // The part of the sprite that is shown.
  Rect uv = UiQuad::kWhole;
  Fill fill = Fill::None;
  float fillAmount = 1;

 private:
  void AddSlices(const Rect& area, UiMesh& mesh) const;
  void AddSector(const Rect& area, UiMesh& mesh) const;
};
NAME_ENUM(Image::Fill, None, Horizontal, Vertical, Radial);
