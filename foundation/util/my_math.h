#pragma once

// The game's own rounding, which prices, counts and percentages rely on to the last bit.
namespace MyMath::Math {

inline constexpr float PI = 3.141593f;

// The lower bound is tested first, which matters when min > max.
template <class T>
constexpr T Clamp(T num, T min, T max) {
  return num < min ? min : num > max ? max : num;
}
template <class T>
constexpr T Clamp01(T num) {
  return Clamp<T>(num, 0, 1);
}
template <class T>
constexpr T Abs(T num) {
  return num < 0 ? -num : num;
}

// All in single precision: CeilToInt(0.6f * 100) is 61. What does not fit an int saturates, and NaN gives 0.

// Toward zero.
int FloorToInt(float num);
int FloorToInt(double num);
// Half up, but toward zero for negative numbers.
int RoundToInt(float num);
int CeilToInt(float num);

inline float Floor(float num) { return static_cast<float>(FloorToInt(num)); }
inline float Round(float num) { return static_cast<float>(RoundToInt(num)); }
inline float Ceil(float num) { return static_cast<float>(CeilToInt(num)); }

// Of degrees, from a table with four decimals.
float Sin(float angle);
inline float Cos(float angle) { return Sin(angle + 90); }
// In radians, to within about 0.005.
float Atan2(float y, float x);

}  // namespace MyMath::Math
