#pragma once

#include <cstdint>
#include <span>

#include "engine/render/bitmap.h"

// A shape's anti-aliased coverage is this many times as fine as the field that is made of it.
inline constexpr int kSamplesPerFieldPixel = 4;

// White, with the distance to the shape's edge as alpha: a half on the edge, nothing `spread` pixels outside
// it, and full as far inside. `coverage` runs in rows from the bottom, and `size` is the field's.
Bitmap MakeDistanceField(std::span<const uint8_t> coverage, glm::ivec2 size, int spread);
