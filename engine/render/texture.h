#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

struct AssetFile;

// A bitmap that can be drawn, and an asset. It reaches the GPU when it is first bound, so it needs no GL.
class Texture {
 public:
  static constexpr std::string_view kExtension = ".png";

  explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
  explicit Texture(const AssetFile& file);

  glm::ivec2 Size() const { return _bitmap.Size(); }
  const Bitmap& GetBitmap() const { return _bitmap; }
  // What is done to the result is drawn from the next Bind on.
  Bitmap& Edit();

  // The GPU's copy has premultiplied alpha, and is clamped and bilinear.
  void Bind(int unit = 0) const;

 private:
  Bitmap _bitmap;
  mutable GpuName _name;
};
