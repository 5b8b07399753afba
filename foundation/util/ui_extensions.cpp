/*
 * Shows and hides canvas groups, and sizes, flips and masks graphics. Fitting an image to a box
 * runs from GetNativeSize through CalcMinSize or CalcMaxSize to SetSize, and sizes are finally
 * written by SetAxes, which does nothing for an object without a Widget. SetFill turns a named
 * origin into a pivot and a ratio, and SetPadding turns those into padding.
 */
#include "foundation/util/ui_extensions.h"

namespace Velquin::Util {

void BehaviourExtensions::Show(CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
  cg.alpha = 1;
  cg.blocksRaycasts = blocksRaycasts;
  cg.interactable = interactable;
}

void BehaviourExtensions::Hide(CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
  Show(cg, blocksRaycasts, interactable);
  // Has to follow Show, which sets alpha to 1.
  cg.alpha = 0;
}

namespace UIBehaviourExtensions {
namespace {

// `mix` with flags picks whole components: with only `horizontal` set, the width is replaced and
// the height stays.
void SetAxes(const Graphic& src, Vec2 size, bool horizontal, bool vertical) {
  if (Widget* widget = src.Owner().Find<Widget>())
    widget->size = glm::mix(widget->size, size, glm::bvec2(horizontal, vertical));
}

void SetNativeWithin(Image& src, Vec2 box, void (*fit)(Vec2, Vec2&)) {
  Vec2 size{};
  // Without a picture the current size is kept, not set to zero.
  if (!GetNativeSize(src, size)) return;
  fit(box, size);
  SetSize(src, size);
}

}  // namespace

void ClearAsset(Text* src, bool fontOnly) {
  if (src) src->font = nullptr;
  if (src && !fontOnly) src->style = nullptr;
}

void ClearAsset(Image* src, bool) {
  if (src) src->sprite = src->overrideSprite = nullptr;
}

bool GetNativeSize(const Image& src, Vec2& result) {
  const Sprite* sprite = src.ShownSprite();
  const bool isRaw = dynamic_cast<const RawImage*>(&src) != nullptr;
  // A raw image counts only the part its `uv` covers: 100x50 pixels at half the width give 50x50.
  result = !sprite ? Vec2{}
           : isRaw ? glm::roundEven(Vec2(sprite->PixelSize()) * src.uv.Size())
                   : sprite->Size();
  return sprite != nullptr;
}

void SetNativeOrMinSize(Image& src, Vec2 size) { SetNativeWithin(src, size, CalcMinSize); }
void SetNativeOrMaxSize(Image& src, Vec2 size) { SetNativeWithin(src, size, CalcMaxSize); }

void CalcMinSize(Vec2 min, Vec2& value) {
  min = glm::max(min, 0.0f);
  // The larger ratio wins, so both sides reach the box: 50x25 for a 100x100 box has ratios 2 and 4
  // and becomes 200x100. A value with an empty side has no aspect to keep and becomes the box
  // itself.
  value =
      value.x <= 0 || value.y <= 0 ? min : value * glm::max(1.0f, glm::max(min.x / value.x, min.y / value.y));
}

void CalcMaxSize(Vec2 max, Vec2& value) {
  const bool isEmpty = glm::min(max.x, max.y) <= 0 || glm::min(value.x, value.y) <= 0;
  // The smaller ratio wins, so both sides fit: 400x200 in 100x100 is scaled by 0.25 to 100x50. An
  // empty box or value gives zero, which also avoids dividing by 0.
  value = isEmpty ? Vec2{} : value * glm::min(1.0f, glm::min(max.x / value.x, max.y / value.y));
}

void SetSize(Graphic& src, Vec2 size, bool) {
  if (Widget* widget = src.Owner().Find<Widget>()) widget->anchor.max = widget->anchor.min;
  SetAxes(src, size, true, true);
}

void SetUV(RawImage& src, UVType type) {
  // In the order of UVType, which indexes it.
  constexpr Rect UVJob[] = {UVNormal, UVFlipX, UVFlipY, UVFlipXY};
  src.uv = UVJob[static_cast<int>(type)];
}

void SetFill(Mask& src, FillOrigin type, float ratio) {
  constexpr float kAll = -1;  // That axis stays whole.
  // In the order of FillOrigin. Each entry is the point the visible part shrinks toward.
  constexpr Vec2 Mask2DJob[] = {{0, kAll},    {kAll, 1},    {1, kAll}, {kAll, 0}, {0.5f, kAll},
                                {kAll, 0.5f}, {0.5f, 0.5f}, {0, 1},    {0, 0.5f}, {0, 0},
                                {0.5f, 1},    {0.5f, 0},    {1, 1},    {1, 0.5f}, {1, 0}};
  const Vec2 pivot = Mask2DJob[static_cast<int>(type)];
  // A whole axis gets ratio 1, so nothing of it is hidden and its -1 pivot, clamped later, has no
  // effect.
  SetPadding(src, pivot, {pivot.x == kAll ? 1 : ratio, pivot.y == kAll ? 1 : ratio});
}

void SetPadding(Mask& src, Vec2 pivot, Vec2 ratio) {
  const Vec2 hidden = PlacementOf(src.Owner()).rect.Size() * (1.0f - glm::clamp(ratio, 0.0f, 1.0f));
  pivot = glm::clamp(pivot, 0.0f, 1.0f);
  // The pivot splits the hidden part between the two sides: 200 wide at ratio 0.25 hides 150, and
  // pivot 0.5 puts 75 on each.
  src.padding = {pivot * hidden, (1.0f - pivot) * hidden};
}

void SetPreferredSize(Graphic& src, bool horizontal, bool vertical) {
  Vec2 size{};
  if (const auto* image = dynamic_cast<Image*>(&src)) GetNativeSize(*image, size);
  if (auto* text = dynamic_cast<Text*>(&src)) size = text->Extent();
  SetAxes(src, size, horizontal, vertical);
}

void SetMinSize(Graphic& src, bool horizontal, bool vertical) { SetAxes(src, {}, horizontal, vertical); }
void SetFlexibleSize(Graphic& src, bool horizontal, bool vertical) { SetAxes(src, {}, horizontal, vertical); }

}  // namespace UIBehaviourExtensions
}  // namespace Velquin::Util
