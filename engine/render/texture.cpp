#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/assets/assets.h"

namespace {

std::vector<Pixel> Premultiplied(std::span<const Pixel> straight) {
  std::vector<Pixel> pixels(straight.begin(), straight.end());
  for (Pixel& pixel : pixels) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return pixels;
}

}  // namespace

Texture::Texture(const AssetFile& file) {
  std::optional<Bitmap> bitmap = Bitmap::DecodePng(file.ReadBytes());
  if (!bitmap) file.Fail("not a PNG picture");
  _bitmap = std::move(*bitmap);
}

Bitmap& Texture::Edit() {
  _name = {};
  return _bitmap;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (_name) return glBindTexture(GL_TEXTURE_2D, _name.Get());
  _name = MakeGpuTexture(GL_RGBA8, Size());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                  Premultiplied(_bitmap.Pixels()).data());
}
