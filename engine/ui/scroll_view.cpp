/*
 * Moves the content under a finger, and lets it coast and spring back afterwards. Travel gives the
 * range of positions that dragging, coasting and the normalized position go by. OnLateFrame
 * measures how far the content has moved since it last looked, turns that into velocity during a
 * drag, and raises the event if it moved at all.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/time.h"

namespace {
constexpr float kGive = 0.35f;  // How far it follows the finger beyond an end.
constexpr float kSpringRate = 14;
constexpr float kRestingSpeed = 1;
}  // namespace

void ScrollView::Declare(Fields& f) {
  f("content", content);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("decelerationRate", decelerationRate);
}

void ScrollView::Validate() const {
  Require(content && content->Owner().Parent() == &Owner(), "needs a child as its content");
}

void ScrollView::OnLateFrame() {
  const float delta = Time::UnscaledDelta();
  if (!_isDragging) Coast(delta);
  const Vec2 moved = content->AnchoredPosition() - std::exchange(_lastPosition, content->AnchoredPosition());
  // At 0.02 seconds the new speed counts for 0.4, which evens out jumps; from 0.05 on it replaces
  // the old.
  if (_isDragging && delta > 0) velocity = Lerp(velocity, moved / delta, Saturate(delta * 20));
  if (moved != Vec2{}) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _isDragging = false;
  velocity = {};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  // 0 is the left or bottom end and 1 the right or top. The floor avoids dividing by zero when the
  // content fits.
  return (travel.max - content->AnchoredPosition()) / glm::max(travel.Size(), 1e-3f) * Axes();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect travel = Travel();
  content->SetAnchoredPosition(
      glm::mix(content->AnchoredPosition(), travel.max - travel.Size() * position, Axes()));
  velocity = {};
}

void ScrollView::OnBeginDrag(const Touch& touch) {
  _isDragging = true;
  _lastPosition = content->AnchoredPosition();
  _grip = _lastPosition - PlacementOf(Owner()).ToLocal(touch.position);
}

void ScrollView::OnDrag(const Touch& touch) {
  // A view disabled in mid-drag ignores the finger until a new drag begins.
  if (!_isDragging) return;
  const Rect travel = Travel();
  const Vec2 wanted = PlacementOf(Owner()).ToLocal(touch.position) + _grip;
  content->SetAnchoredPosition(glm::mix(
      content->AnchoredPosition(), Lerp(glm::clamp(wanted, travel.min, travel.max), wanted, kGive), Axes()));
}

Rect ScrollView::Travel() const {
  const WidgetPlace view{Mat4(1), PlacementOf(Owner()).rect};
  const WidgetPlace inner = view.Of(content->Owner());
  // In a view 100 wide, content of 300 centred at position 0 gives a most of 100 and a least of
  // -100. Content of 60 gives -20 and 20, which cross, so the middle pins both ends to 0.
  const Vec2 most = content->AnchoredPosition() + view.rect.min - Vec2(inner.ToScreen(inner.rect.min));
  const Vec2 least = content->AnchoredPosition() + view.rect.max - Vec2(inner.ToScreen(inner.rect.max));
  const Vec2 middle = (least + most) / 2.0f;  // Where content that is smaller than the view stays.
  return {glm::min(least, middle), glm::max(most, middle)};
}

void ScrollView::Coast(float delta) {
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    const float overshoot = position[axis] - glm::clamp(position[axis], travel.min[axis], travel.max[axis]);
    const float spring = std::exp(-kSpringRate * delta);
    velocity[axis] *= overshoot != 0 ? spring * spring : std::pow(decelerationRate, delta);
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
    // An overshoot below 0.1 is removed at once, as the spring alone would only creep towards the
    // end.
    position[axis] += velocity[axis] * delta - overshoot * (std::abs(overshoot) < 0.1f ? 1 : 1 - spring);
  }
  content->SetAnchoredPosition(position);
}
