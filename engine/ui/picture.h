#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

// Pixels that the UI can draw. They are made only when they are first drawn, and never without a renderer.
class Picture : public Entity {
 public:
  virtual Bitmap Render() const = 0;
  virtual glm::ivec2 PixelSize() const = 0;
};

// A picture asset, or one made at run time.
class Sprite : public Picture {
 public:
  static constexpr std::string_view kExtension = ".png";
  // The build bakes an SVG half again as large as it is drawn on a screen 720 wide.
  static constexpr float kPixelsPerUnit = 1.5f;

  explicit Sprite(const AssetFile& file);
  explicit Sprite(Bitmap bitmap) : _pixelSize(bitmap.Size()), _bitmap(std::move(bitmap)) {}

  // "cup" for ui/items/cup.
  const std::string& Name() const { return _name; }
  glm::ivec2 PixelSize() const override { return _pixelSize; }
  // In canvas units.
  Vec2 Size() const { return Vec2(_pixelSize) / kPixelsPerUnit; }

  Bitmap Render() const override;

 private:
  AssetFile _file;
  std::string _name;
  glm::ivec2 _pixelSize{};
  Bitmap _bitmap;
};

// What <sprite=N> in a text picks from.
struct SpriteSet {
  void Declare(Fields& f) { f("sprites", sprites); }

  std::vector<Asset<Sprite>> sprites;
};
