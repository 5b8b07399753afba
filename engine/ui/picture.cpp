/*
 * Reads a sprite's size from its PNG header at once, but leaves the decoding to Render. A sprite
 * made from a bitmap has no file name, which is how Render tells the two apart. A file that does
 * not decode is logged and gives a single pixel.
 */
#include "engine/ui/picture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

Sprite::Sprite(const AssetFile& file) : _file(file), _name(std::filesystem::path(file.name).stem()) {
  constexpr size_t kSizeAt = 16;  // After the signature and the first chunk's length and name.
  char header[kSizeAt + 8]{};
  std::ifstream(file.fullPath, std::ios::binary).read(header, sizeof header);
  if (std::string_view(header + 1, 3) != "PNG") file.Fail("is not a PNG");
  // The bytes are big-endian, four for each side; the mask keeps the shift from reaching the sign
  // bit.
  for (size_t i = 0; i < 8; ++i)
    _pixelSize[i / 4] = (_pixelSize[i / 4] & 0xffff) << 8 | static_cast<unsigned char>(header[kSizeAt + i]);
  if (_pixelSize.x == 0 || _pixelSize.y == 0) file.Fail("is empty");
}

Bitmap Sprite::Render() const {
  if (_file.name.empty()) return _bitmap;
  if (std::optional<Bitmap> bitmap = Bitmap::DecodePng(_file.ReadBytes())) return std::move(*bitmap);
  Log::Error("{}: is damaged", _file.name);
  return Bitmap({1, 1});
}
