/*
 * Works out where widgets lie, and how rows, masks and safe areas shape that. PlacementOf climbs
 * to the nearest canvas and applies WidgetPlace::Of for each object on the way back down. Nothing
 * is cached, so a changed anchor, size or position counts from the next call, and a call costs
 * more the deeper the object lies.
 */
#include "engine/ui/widget.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/core/device.h"
#include "engine/ui/canvas.h"

WidgetPlace WidgetPlace::Of(const Object& child) const {
  Vec2 origin = rect.Center();
  Rect inner{rect.min - origin, rect.max - origin};
  if (const Widget* widget = child.Find<Widget>()) {
    const Vec2 low = rect.min + rect.Size() * widget->anchor.min,
               high = rect.min + rect.Size() * widget->anchor.max;
    const Vec2 size = high - low + widget->size;
    // In a parent 400 wide, anchors at 0 and 1 with a size of -20 give a width of 380. With both
    // at 0.5 and a size of 100, a middle pivot gives -50 to 50.
    origin = low + (high - low) * widget->pivot;
    inner = {-size * widget->pivot, size * (1.0f - widget->pivot)};
  }
  return {
      matrix * Compose(child.LocalPosition() + Vec3(origin, 0), child.LocalRotation(), child.LocalScale()),
      inner};
}

Vec2 WidgetPlace::ToLocal(Vec2 screen) const {
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  return std::abs(glm::determinant(axes)) < 1e-10f ? Vec2(1e9f)
                                                   : glm::inverse(axes) * (screen - Vec2(matrix[3]));
}

WidgetPlace PlacementOf(const Object& object) {
  if (const Canvas* canvas = object.Find<Canvas>()) return canvas->RootPlacement();
  return (object.Parent() ? PlacementOf(*object.Parent()) : WidgetPlace{}).Of(object);
}

void Anchors::Read(const Data& data) {
  std::vector<float> numbers{0, 0, 1, 1};
  if (!data.IsText() || data.AsText() != "fill") ReadField(data, numbers);
  if (numbers.size() != 2 && numbers.size() != 4) data.Fail("expected a list of 2 or 4, or \"fill\"");
  min = {numbers[0], numbers[1]};
  // Taken from the end, so two numbers serve as both corners and the anchors lie together.
  max = {numbers.end()[-2], numbers.back()};
}

void Widget::Declare(Fields& f) {
  f("anchor", anchor);
  f("pivot", pivot);
  f("size", size);
}

void Widget::SetScreenPosition(Vec2 position) {
  if (!Owner().Parent()) return SetAnchoredPosition(position);
  const WidgetPlace parent = PlacementOf(*Owner().Parent());
  // Moves by the difference of two points in the parent's space, so the anchor cancels out. Under
  // a parent scaled to nothing both are the same far point, and the widget stays.
  SetAnchoredPosition(AnchoredPosition() + parent.ToLocal(position) -
                      parent.ToLocal(parent.Of(Owner()).ToScreen({})));
}

Rect Widget::ScreenRect() const {
  const WidgetPlace placement = PlacementOf(Owner());
  const Vec2 a = placement.ToScreen(placement.rect.min), b = placement.ToScreen(placement.rect.max);
  return {glm::min(a, b), glm::max(a, b)};
}

void CanvasGroup::Declare(Fields& f) {
  f("alpha", alpha);
  f("blocksRaycasts", blocksRaycasts);
  f("interactable", interactable);
}

Tween CanvasGroup::Fade(float to, float seconds) {
  return Tween::Of(*this, Tween::Field<&CanvasGroup::alpha, CanvasGroup>(), Vec4(to), seconds);
}

void Mask::Declare(Fields& f) { f("padding", padding); }

Rect Mask::Clip(const WidgetPlace& placement, const Rect& outer) const {
  const Vec2 low = placement.ToScreen(placement.rect.min + Vec2(padding.x, padding.y));
  const Vec2 high = placement.ToScreen(placement.rect.max - Vec2(padding.z, padding.w));
  const Vec2 min = glm::max(outer.min, low);
  // Never below min, so a mask outside the outer clip leaves an empty rectangle: 150 to 200 within
  // 0 to 100 gives 150 to 150.
  return {min, glm::max(min, glm::min(outer.max, high))};
}

void Row::Declare(Fields& f) {
  f("isVertical", isVertical);
  f("spacing", spacing);
  f("padding", padding);
  f("alignment", alignment);
  f("fitsContent", fitsContent);
}

void Row::Arrange() {
  const int axis = isVertical;
  const auto forEachMember = [this](auto visit) {
    for (Object& child : Owner().Children()) {
      if (Widget* widget = child.IsActive() ? child.Find<Widget>() : nullptr) visit(*widget);
    }
  };
  // There is one gap fewer than members. With no members, the floor of 0 below takes this back.
  float length = -spacing;
  forEachMember([&](const Widget& widget) { length += widget.size[axis] + spacing; });
  length = glm::max(length, 0.0f) + 2 * padding;
  if (Widget* own = fitsContent ? Owner().Find<Widget>() : nullptr) own->size[axis] = length;

  const float start = isVertical ? 1 - alignment : alignment, direction = isVertical ? -1 : 1;
  // Measured from the anchor. Members of 100 and 50 with spacing 10 and padding 5 make 170; at an
  // alignment of 0.5 the pen starts at -80, and middle pivots in a horizontal row land on -30 and
  // 55.
  float pen = padding - length * alignment;
  forEachMember([&](Widget& widget) {
    widget.anchor.min[axis] = widget.anchor.max[axis] = start;
    Vec2 position = widget.AnchoredPosition();
    position[axis] =
        direction * (pen + widget.size[axis] * (isVertical ? 1 - widget.pivot.y : widget.pivot.x));
    widget.SetAnchoredPosition(position);
    pen += widget.size[axis] + spacing;
  });
}

void SafeArea::Declare(Fields& f) {
  f("upper", upper);
  f("under", under);
}

void SafeArea::Fit(bool left, bool bottom, bool right, bool top) {
  Widget* widget = Owner().Find<Widget>();
  if (!widget) return;
  lastSafeArea = Device::Get().SafeArea();
  const Vec2 screen = Device::Get().screenSize;
  // A side that need not keep clear gets 0 or 1. On a screen 2000 high that is safe from 100 to
  // 1900, keeping both ends clear gives 0.05 and 0.95.
  widget->anchor = {lastSafeArea.min / screen * Vec2(left, bottom),
                    glm::mix(Vec2(1), lastSafeArea.max / screen, Vec2(right, top))};
}
