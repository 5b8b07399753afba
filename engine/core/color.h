/*
 * Holds a color as floats for arithmetic or as bytes, and converts between the two. The float
 * operators do not clamp, so a result may leave 0 to 1 until ByteColor::From brings it back into
 * range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// sRGB with straight alpha, each channel 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than &, so 0xFF8000 gives 255, 128 and 0, each over 255. Bits above the
    // lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Alpha takes part in the arithmetic too: the sum of two opaque colors has an alpha of 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

// The same with each channel 0 to 255.
struct ByteColor {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static constexpr ByteColor From(Color c) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 128. The limits are tested before the cast,
    // which is undefined for values that do not fit, and a NaN fails the first test and becomes 0.
    const auto byte = [](float v) { return static_cast<uint8_t>(v > 0 ? v < 1 ? v * 255 + 0.5f : 255 : 0); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const ByteColor&) const = default;
};
