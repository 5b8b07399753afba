/*
 * Maps progress from 0 to 1 onto eased progress, with one closed formula for each ease. The work
 * is done mostly in double and narrowed to float at the end.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr float kBackPull = 1.70158f;

// A sine of period 0.3, shifted by a quarter of it so that it is -1 at 0. That makes ElasticOut
// start at 0 and ElasticIn end at 1.
double Wobble(float t) { return std::sin((t - 0.075) * (2 * std::numbers::pi) / 0.3); }

// Four parabolas that meet at 1, with ever higher low points: at 0.545455 the second is down to
// 0.75.
float Bounce(float t) {
  const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 0.363636f) return hop(0, 0);
  if (t < 0.727273f) return hop(0.545455f, 0.75f);
  if (t < 0.909091f) return hop(0.818182f, 0.9375f);
  return hop(0.954545f, 0.984375f);
}

double Formula(Ease ease, float t) {
  // Runs from -1 to 0, so odd powers need + 1 where even ones are taken from 1.
  const float u = t - 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * kQuarterTurn);
    case Ease::SineOut: return std::sin(t * kQuarterTurn);
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return -(t - 2) * t;
    case Ease::CubicIn: return std::pow(t, 3);
    case Ease::CubicOut: return std::pow(u, 3) + 1;
    case Ease::QuartIn: return std::pow(t, 4);
    case Ease::QuartOut: return 1 - std::pow(u, 4);
    case Ease::QuintIn: return std::pow(t, 5);
    case Ease::QuintOut: return std::pow(u, 5) + 1;
    case Ease::ExpoIn: return std::exp2(10.0 * u);
    case Ease::ExpoOut: return 1 - std::exp2(-10.0 * t);
    // The root is real only while t is within -1 to 1; CircOut needs 0 to 2.
    case Ease::CircIn: return 1 - std::sqrt(1.0 - t * t);
    case Ease::CircOut: return std::sqrt(1 - u * u);
    // Dips below 0 before it rises: at 0.5 it is about -0.088.
    case Ease::BackIn: return t * t * ((kBackPull + 1) * t - kBackPull);
    case Ease::BackOut: return 1 + u * u * ((kBackPull + 1) * u + kBackPull);
    case Ease::ElasticIn: return -std::exp2(10.0 * u) * Wobble(u);
    case Ease::ElasticOut: return std::exp2(-10.0 * t) * Wobble(t) + 1;
    case Ease::BounceIn: return 1 - Bounce(1 - t);
    case Ease::BounceOut: return Bounce(t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) { return static_cast<float>(Formula(ease, t)); }
