/*
 * Colour arithmetic done channel by channel. The operations that give a colour pass a small
 * function to PerChannel, which applies it to red, green and blue, and to alpha or not as asked;
 * the others reduce a colour to a single channel value.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "foundation/util/my_math.h"

// Each works on Color and on ByteColor, whose results are truncated. `isRGBA` says whether alpha takes part.
// See color_tags.h for coloured text.
namespace Velquin::Util::ColorExtensions {

template <class C>
concept AnyColor = std::same_as<C, Color> || std::same_as<C, ByteColor>;
template <AnyColor C>
using Channel = decltype(C::r);
// The alpha of a default-made colour serves as the full channel value, so the same code fits both
// kinds of colour.
template <AnyColor C>
inline constexpr Channel<C> kFull = C{}.a;

inline constexpr float Div3 = 0.33333334f;

// `combine` of the colours' red channels, and so on; alpha is `alpha` unless `isRGBA`.
template <AnyColor C>
C PerChannel(bool isRGBA, Channel<C> alpha, auto combine, const C& first,
             const std::same_as<C> auto&... others) {
  const auto of = [&](Channel<C> C::*channel) {
    return static_cast<Channel<C>>(combine(first.*channel, others.*channel...));
  };
  return {of(&C::r), of(&C::g), of(&C::b), isRGBA ? of(&C::a) : alpha};
}

template <AnyColor C>
C Complementary(C color) {
  // Only the colour is inverted: alpha passes through as it came.
  return PerChannel<C>(
      false, color.a, [](auto value) { return kFull<C> - value; }, color);
}

template <AnyColor C>
C Lerp(C c1, C c2, float t, bool isRGBA) {
  // Without isRGBA the result has full alpha, whatever the alphas of the two colours.
  return PerChannel<C>(
      isRGBA, kFull<C>, [t](float from, float to) { return ::Lerp(from, to, Saturate(t)); }, c1, c2);
}

// Only for Color: with t outside 0 to 1 a result can leave the range of a byte, and such a cast
// from float is undefined.
inline Color LerpUnclamped(Color c1, Color c2, float t, bool isRGBA) {
  return PerChannel<Color>(
      isRGBA, 1, [t](float from, float to) { return ::Lerp(from, to, t); }, c1, c2);
}

template <AnyColor C>
C Min(C a, C b, bool isRGBA) {
  return PerChannel<C>(
      isRGBA, kFull<C>, [](auto x, auto y) { return std::min(x, y); }, a, b);
}

template <AnyColor C>
C Max(C a, C b, bool isRGBA) {
  return PerChannel<C>(
      isRGBA, kFull<C>, [](auto x, auto y) { return std::max(x, y); }, a, b);
}

template <AnyColor C>
C Clamp(C c, C min, C max, bool isRGBA) {
  return PerChannel<C>(isRGBA, c.a, MyMath::Math::Clamp<Channel<C>>, c, min, max);
}

inline Color Clamp01(Color c, bool isRGBA) { return Clamp(c, {0, 0, 0, 0}, {1, 1, 1, 1}, isRGBA); }

template <AnyColor C>
Channel<C> MaxChannel(C c, bool isRGBA) {
  // Red stands in again for an alpha that takes no part, as a repeated value cannot change the
  // largest.
  return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
Channel<C> MinChannel(C c, bool isRGBA) {
  return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
Channel<C> GetLightness(C c) {
  return (MaxChannel(c, false) + MinChannel(c, false)) / 2;
}

template <AnyColor C>
Channel<C> GetAverage(C c) {
  // Bytes are added as int, so the sum cannot overflow: 10, 20 and 40 give 70, and a third of that
  // is cut to 23.
  return static_cast<Channel<C>>((c.r + c.g + c.b) * Div3);
}

template <AnyColor C>
Channel<C> Weighted(C c, float red, float green, float blue) {
  return static_cast<Channel<C>>(c.g * green + c.r * red + c.b * blue);
}

// In each of these four sets the weights add up to 1, so a grey keeps its level, give or take
// rounding. Green weighs most in all but RMY, where red does.
auto GetLuminosity(AnyColor auto c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }
auto GetLuminosity_BT709(AnyColor auto c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }
auto GetLuminosity_RMY(AnyColor auto c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }
auto GetLuminosity_Y(AnyColor auto c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }

}  // namespace Velquin::Util::ColorExtensions
