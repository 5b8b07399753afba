/*
 * Turns objects about the vertical axis and sets the pivot and anchors of widgets from named
 * presets. The presets are table lookups by enumerator value, so the order of the enumerators and
 * of the table entries has to change together.
 */
#pragma once

#include <cmath>

#include "engine/ui/widget.h"

namespace Velquin::Util::TransformExtensions {

// Named x first, then y, with y = 1 at the top.
inline constexpr Vec2 ZeroHalf{0, 0.5f};
inline constexpr Vec2 HalfOne{0.5f, 1};
inline constexpr Vec2 Half{0.5f, 0.5f};
inline constexpr Vec2 HalfZero{0.5f, 0};
inline constexpr Vec2 OneHalf{1, 0.5f};

// clang-format off
enum class PivotType {
  LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle, RightBottom
};
enum class AnchorType {
  // The first nine match PivotType in order, because both index `PivotJob`. The stretches after
  // them follow the order of `kStretches`.
  LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle, RightBottom,
  LeftStretch, CenterStretch, RightStretch, TopStretch, MiddleStretch, BottomStretch, FullStretch
};

inline constexpr Vec2 PivotJob[] = {{0, 1}, ZeroHalf, {0, 0}, HalfOne, Half, HalfZero, {1, 1}, OneHalf, {1, 0}};
inline constexpr Anchors kStretches[] = {
    {{0, 0}, {0, 1}}, {HalfZero, HalfOne}, {{1, 0}, {1, 1}},
    {{0, 1}, {1, 1}}, {ZeroHalf, OneHalf}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}};
// clang-format on

// Degrees from +Z toward +X; height is ignored.
inline float LookAngle_OnlyYAxis(const Object& tf, Vec3 lookTarget) {
  const Vec3 offset = lookTarget - tf.Position();
  // x comes first because the angle starts at +Z: a target straight along +X gives 90, and one
  // along -X gives -90. A target at the same place gives 0.
  return ToDegrees(std::atan2(offset.x, offset.z));
}
inline float LookAngle_OnlyYAxis(const Object& tf, const Object& lookTarget) {
  return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

// Any earlier tilt is lost.
inline void LookAt_OnlyYAxis(Object& tf, Vec3 lookTarget) {
  tf.SetRotation(TurnAbout(kUp, LookAngle_OnlyYAxis(tf, lookTarget)));
}
inline void LookAt_OnlyYAxis(Object& tf, const Object& lookTarget) {
  LookAt_OnlyYAxis(tf, lookTarget.Position());
}

// These leave the position and size alone.
inline void SetPivot(Widget& src, PivotType type) { src.pivot = PivotJob[static_cast<int>(type)]; }
inline void SetAnchor(Widget& src, const Rect& rect) { src.anchor = {rect.min, rect.max}; }
inline void SetAnchor(Widget& src, AnchorType type) {
  const auto index = static_cast<size_t>(type);
  // Presets below 9 put both anchors on one point. The rest index `kStretches` from 0: TopStretch
  // is 12, so it takes entry 3, the upper edge.
  src.anchor = index < std::size(PivotJob) ? Anchors{PivotJob[index], PivotJob[index]}
                                           : kStretches[index - std::size(PivotJob)];
}

// Unlike SetAnchor alone, this also resets the size and the anchored position.
inline void SetFullStretch(Widget& src) {
  SetAnchor(src, AnchorType::FullStretch);
  src.size = {};
  src.SetAnchoredPosition({});
}

}  // namespace Velquin::Util::TransformExtensions
