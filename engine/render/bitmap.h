#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

using Pixel = ByteColor;

// A picture in memory. Rows run from the bottom up, like the screen's.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {0, 0, 0, 0});

  // None if the bytes are not a picture.
  static std::optional<Bitmap> DecodePng(std::string_view bytes);
  std::string EncodePng() const;
  // False if the file cannot be written.
  [[nodiscard]] bool SavePng(const std::string& path) const;

  glm::ivec2 Size() const { return _size; }
  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  // Copies `size` pixels at `from` in `source` to `to`, leaving out what lies outside either picture.
  void Copy(const Bitmap& source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to);

 private:
  glm::ivec2 _size{};
  std::vector<Pixel> _pixels;
};
