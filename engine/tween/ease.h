#pragma once

#include "engine/core/enum_names.h"

// clang-format off
enum class Ease {
  Linear, SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn, QuintOut,
  ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut
};
// clang-format on
NAME_ENUM(Ease, Linear, SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn,
          QuintOut, ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn,
          BounceOut);

// The bare formula: `t` is not clamped, and the exponential ones miss 0 or 1 by a thousandth.
float Eased(Ease ease, float t);
