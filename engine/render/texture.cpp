/*
 * Decodes a PNG asset into a bitmap; Fail must not return, as the result is unwrapped next.
 */
#include "engine/render/texture.h"

#include "engine/assets/assets.h"

Texture::Texture(const AssetFile& file) {
  std::optional<Bitmap> bitmap = Bitmap::DecodePng(file.ReadBytes());
  if (!bitmap) file.Fail("not a PNG picture");
  _bitmap = std::move(*bitmap);
}
