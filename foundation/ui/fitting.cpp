/*
 * Every component here works on its own object and shares no state with the others. The fitter
 * waits for a changed safe area, the button for a touch, and the match scaler acts once at start.
 * The spinning and pulsing ones add the frame's time to a running value and set the rotation or
 * scale afresh from it.
 */
#include "foundation/ui/fitting.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Velquin::UI {

void Util::SafeAreaFitter::OnLateFrame() {
  if (Device::Get().SafeArea() != lastSafeArea) Fit(type & Left, type & Bottom, type & Right, type & Top);
}

void FastButton::OnPointerDown(const Touch& touch) {
  constexpr double kGuard = 0.5;
  Button::OnPointerDown(touch);
  // A refused touch leaves _sec alone, so tapping on does not prolong the wait: after one fires at
  // 10.0, 10.3 is refused and 10.5 fires.
  if (Time::RealNow() - _sec < kGuard) return;
  _sec = Time::RealNow();
  onClick.Raise();
}

void UISimpleRectMatchScaler::Declare(Fields& f) { f("matchMode", _matchMode); }

void UISimpleRectMatchScaler::OnStart() {
  const auto fail = [this](std::string_view problem) {
    Log::Error("[UISimpleRectMatchScaler.Start] {} name: {}", problem, Owner().Name());
  };
  const Object* parent = Owner().Parent();
  if (!parent) return fail("부모를 찾을 수 없습니다.");
  if (!parent->Find<Widget>() && !parent->FindAbove<Canvas>())
    return fail("부모가 RectTransform 을 가지고 있지 않습니다.");
  if (!Owner().Find<Widget>()) return fail("이 오브젝트가 RectTransform 을 가지고 있지 않습니다.");

  const Vec2 room = PlacementOf(*parent).rect.Size(), own = Owner().Find<Widget>()->Size();
  // The comparison serves as an index, 0 for x and 1 for y. An own size of 200x100 in a room of
  // 100x80 is over by 100 and 20, so x is matched and the scale is 0.5.
  const int axis =
      _matchMode == EMatchMode::Expand ? own.x - room.x < own.y - room.y : _matchMode == EMatchMode::Height;
  if (own[axis] != 0) Owner().SetLocalScale(Vec3(room[axis] / own[axis]));
}

void UISimpleRotation::OnFrame() {
  _rot += Time::Delta() * RotationSpeed;
  _rot += _rot < 0 ? 360 : _rot > 360 ? -360 : 0;
  Owner().SetLocalRotation(Euler(0, 0, _rot));
}

void UISimpleScaler::Declare(Fields& f) {
  f("scaleCurve", _scaleCurve);
  f("minScale", MinScale);
  f("maxScale", MaxScale);
  f("scalingDuration", _scalingDuration);
}

void UISimpleScaler::OnStart() {
  _scaleDist = MaxScale - MinScale;
  _orgScale = Owner().LocalScale();
}

void UISimpleScaler::OnFrame() {
  Owner().SetLocalScale(_orgScale *
                        (MinScale + _scaleCurve.Evaluate(_timer / _scalingDuration) * _scaleDist));
  _timer += Time::Delta();
  // Subtracting, not zeroing, carries the overshoot into the next pulse: with a duration of 1,
  // 1.02 goes on from 0.02.
  if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

}  // namespace Velquin::UI

namespace Velquin::Util {

void SimpleRotation::Declare(Fields& f) {
  f("x", _x);
  f("y", _y);
  f("z", _z);
  f("speedX", _speedX);
  f("speedY", _speedY);
  f("speedZ", _speedZ);
}

void SimpleRotation::OnStart() {
  _rot = EulerAngles(Owner().LocalRotation());
  // Settled once, at start: an object with no speed on a switched-on axis asks for no frames.
  SetWantsFrames(Speeds() != Vec3{});
}

void SimpleRotation::OnFrame() {
  _rot += Speeds() * Time::Delta();
  Owner().SetLocalRotation(Euler(_rot));
}

}  // namespace Velquin::Util
