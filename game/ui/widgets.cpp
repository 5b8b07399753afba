/*
 * Provides small motions for UI objects: endless spins and pulses, a short pop when something
 * appears, and dragging an image within limits. Looping motions are built once and kept paused in
 * a list, which enabling restarts and disabling pauses, so hidden objects do not animate.
 */
#include "game/ui/widgets.h"

#include "engine/assets/fields.h"

void LoopingMotion::OnEnable() {
  for (const Tween& tween : _tweenList) tween.Restart();
}

void LoopingMotion::OnDisable() {
  for (const Tween& tween : _tweenList) tween.Pause();
}

void LoopingMotion::Loop(Tween tween, Tween::Loop kind) {
  // Stored paused, so a tween added while the component is already enabled waits for the next
  // OnEnable.
  _tweenList.push_back(tween.Eased(Ease::Linear).Loops(Tween::kForever, kind).Pause());
}

void LoopingMotion::Pulse(Object& target, float scale, float halfSeconds) {
  target.SetLocalScale(Vec3(1));
  // Yoyo plays there and back, so a full pulse takes twice halfSeconds: 0.5 gives one second.
  Loop(Tween::Scale(target, Vec3(scale), halfSeconds).From(Vec4(1)), Tween::Loop::Yoyo);
}

void UIRotation::Declare(Fields& f) {
  f("transform", _transform);
  f("rotateVector", _rotateVector);
  f("rotateDuration", _rotateDuration);
}

void UIRotation::OnCreate() {
  Loop(Tween::Spin(_transform ? *_transform : Owner(), _rotateVector, _rotateDuration), Tween::Loop::Restart);
}

void UIScale::Declare(Fields& f) {
  f("transform", _transform);
  f("scaleValue", _scaleValue);
  f("scaleDuration", _scaleDuration);
}

void UIScaleGroup::Declare(Fields& f) {
  f("transform", _transform);
  f("scaleValue", _scaleValue);
  f("scaleDuration", _scaleDuration);
}

void UIScaleGroup::OnCreate() {
  for (Object* target : _transform) {
    if (target) Pulse(*target, _scaleValue, _scaleDuration);
  }
}

void PopIn::OnEnable() {
  constexpr float kFirstShare = 0.8f;
  constexpr float kSeconds = 0.22f;
  // A pop still running is stopped first, or it would fight the new one over the scale. Both ends
  // come from _restingScale, not the current scale, so interrupted pops do not add up.
  _tween.Kill();
  Owner().SetLocalScale(_restingScale * kFirstShare);
  _tween = Tween::Scale(Owner(), _restingScale, kSeconds).Eased(Ease::BackOut).Unscaled();
}

void DragImage::Declare(Fields& f) {
  f("imageTransform", imageTransform);
  f("canvasTransform", canvasTransform);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("bound", bound);
}

void DragImage::Validate() const {
  Require(imageTransform || Owner().Find<Widget>(), "needs a widget to move");
}

// A press on a button inside the image goes to that button, and may still become a drag of the image.
void DragImage::OnFrame() {
  const auto touches = Input::Touches();
  // Noting where the first finger went down makes the first drag step start there, not where the
  // previous drag ended.
  if (!touches.empty() && touches.front().phase == Touch::Phase::Began)
    _downPosition = touches.front().position;
}

void DragImage::OnDrag(const Touch& touch) {
  const float pixelsPerUnit = PlacementOf(canvasTransform ? *canvasTransform : *Owner().Parent()).matrix[0].x;
  // The exchange stores the new point and returns the last one, so each call moves by one step
  // only: from 100 to 130 pixels at 2 pixels per unit is 15 units.
  Vec2 offset = (touch.position - std::exchange(_downPosition, touch.position)) / pixelsPerUnit;
  // An axis is dropped only if exactly one flag is set.
  if (horizontal != vertical) offset[horizontal ? 1 : 0] = 0;

  Widget& image = imageTransform ? *imageTransform : *Owner().Find<Widget>();
  Vec2 position = image.AnchoredPosition() + offset;
  for (int axis = 0; axis < 2; ++axis) {
    // It goes to a limit as soon as one more such step would pass it.
    const float next = position[axis] + offset[axis], least = bound[axis], most = bound[axis + 2];
    // bound holds the least x and y, then the most x and y. With a limit of 100, a step of 15 from
    // 80 reaches 95, the next would be 110, so it goes to 100. A step of 5 just gives 85.
    if (next < least || next > most) position[axis] = next < least ? least : most;
  }
  image.SetAnchoredPosition(position);
}
