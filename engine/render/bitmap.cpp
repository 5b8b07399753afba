/*
 * Keeps pictures in memory with the bottom row first and converts them from and to PNG, which
 * starts at the top, by flipping the rows each way. Saving writes out what EncodePng returns, so
 * an empty result there counts as a failure.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <glm/common.hpp>
#include <memory>

namespace {

constexpr int kChannels = sizeof(Pixel);

// Files have their top row first.
void CopyUpsideDown(const void* from, void* to, glm::ivec2 size) {
  const size_t row = static_cast<size_t>(size.x) * kChannels;
  // Of three rows, the last is copied first: row 2 lands in row 0. The two buffers may not
  // overlap.
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(static_cast<char*>(to) + y * row, static_cast<const char*>(from) + (size.y - 1 - y) * row,
                row);
  }
}

}  // namespace

// A negative size becomes 0. The pixel count reads the clamped `_size`, which therefore has to be
// declared before `_pixels`.
Bitmap::Bitmap(glm::ivec2 size, Pixel fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<size_t>(_size.x) * _size.y, fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
  glm::ivec2 size{};
  // stb converts whatever the file holds to kChannels, so the file's own channel count is not
  // asked for.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &size.x, &size.y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(size);
  CopyUpsideDown(decoded.get(), bitmap._pixels.data(), size);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  if (_pixels.empty()) return {};
  std::vector<Pixel> rows(_pixels.size());
  CopyUpsideDown(_pixels.data(), rows.data(), _size);
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  // A stride of 0 tells stb that the rows follow each other without gaps.
  stbi_write_png_to_func(append, &png, _size.x, _size.y, kChannels, rows.data(), 0);
  return png;
}

bool Bitmap::SavePng(const std::string& path) const {
  const std::string png = EncodePng();
  // Flushing before the check lets a failed write show in the stream's state.
  return !png.empty() && (std::ofstream(path, std::ios::binary) << png << std::flush).good();
}

void Bitmap::Copy(const Bitmap& source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) {
  // How much to skip at the low side so that neither picture is left: `from` at (-2, 0) and `to`
  // at (0, -3) skip 2 columns and 3 rows.
  const glm::ivec2 first = glm::max(-glm::min(from, to), 0);
  // Exclusive, and no greater than `first` when nothing overlaps, so the loops do not run.
  const glm::ivec2 end = glm::min(size, glm::min(source._size - from, _size - to));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) At(to.x + x, to.y + y) = source.At(from.x + x, from.y + y);
  }
}
