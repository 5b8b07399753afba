#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velquin::Util {

// An image that is measured in its texture's own pixels, through its `uv`.
class RawImage : public Image {};

namespace BehaviourExtensions {

void Show(CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
void Hide(CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);

}  // namespace BehaviourExtensions

// Those that set a size need a Widget on the graphic's object.
namespace UIBehaviourExtensions {

enum class UVType { Normal, FlipX, FlipY, FlipXY };

inline constexpr Rect UVNormal{{0, 0}, {1, 1}};
inline constexpr Rect UVFlipX{{1, 0}, {0, 1}};
inline constexpr Rect UVFlipY{{0, 1}, {1, 0}};
inline constexpr Rect UVFlipXY{{1, 1}, {0, 0}};

// Where the visible part stays.
// clang-format off
enum class FillOrigin {
  Left, Top, Right, Bottom, Horizontal, Vertical, Center, LeftTop, LeftCenter, LeftBottom,
  CenterTop, CenterBottom, RightTop, RightCenter, RightBottom
};
// clang-format on

// A text's style is its material; an image has none. Null does nothing.
void ClearAsset(Text* src, bool fontOnly);
void ClearAsset(Image* src, bool spriteOnly);

// False, and zero, without a picture.
bool GetNativeSize(const Image& src, Vec2& result);
void SetNativeOrMinSize(Image& src, Vec2 size);
void SetNativeOrMaxSize(Image& src, Vec2 size);

// Both keep the aspect. The one only grows, until it covers the box; the other only shrinks, until it fits.
void CalcMinSize(Vec2 min, Vec2& value);
void CalcMaxSize(Vec2 max, Vec2& value);

// It stops stretching. Graphics are rebuilt for every frame, so none needs marking as dirty.
void SetSize(Graphic& src, Vec2 size, bool sDirty = true);
void SetUV(RawImage& src, UVType type);

// These leave a window of `ratio` of the mask visible.
void SetFill(Mask& src, FillOrigin type, float ratio);
void SetPadding(Mask& src, Vec2 pivot, Vec2 ratio);

// An image prefers its native size and a text its extent. Neither has a minimum, and neither flexes.
void SetPreferredSize(Graphic& src, bool horizontal, bool vertical);
void SetMinSize(Graphic& src, bool horizontal, bool vertical);
void SetFlexibleSize(Graphic& src, bool horizontal, bool vertical);

}  // namespace UIBehaviourExtensions
}  // namespace Velquin::Util
