#pragma once

#include "engine/render/bitmap.h"

struct AssetFile;

// A picture whose pixels can be read and changed, and an asset. To show one, make a Sprite of its bitmap.
class Texture {
 public:
  static constexpr std::string_view kExtension = ".png";

  explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
  explicit Texture(const AssetFile& file);

  glm::ivec2 Size() const { return _bitmap.Size(); }
  const Bitmap& GetBitmap() const { return _bitmap; }
  Bitmap& Edit() { return _bitmap; }

 private:
  Bitmap _bitmap;
};
