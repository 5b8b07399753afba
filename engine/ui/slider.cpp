/*
 * Keeps a value within 0 and 1 and shows it by moving the right anchor of the fill. Drags and
 * tweens both go through SetValue, which shows a new value before it raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/assets/fields.h"

void Slider::Declare(Fields& f) {
  f("value", _value);
  f("fill", _fill);
  f("interactable", interactable);
}

void Slider::SetValue(float value) {
  // Compared after saturating, so a finger that drags on past the end raises nothing.
  if (std::exchange(_value, Saturate(value)) == Saturate(value)) return;
  Show();
  onValueChanged.Raise(_value);
}

Tween Slider::ValueTo(float value, float seconds) {
  const Tween::Property property{
      [](const Entity& self, int) { return Vec4(static_cast<const Slider&>(self).Value()); },
      [](Entity& self, int, Vec4 now) { static_cast<Slider&>(self).SetValue(now.x); }};
  return Tween::Of(*this, property, Vec4(value), seconds);
}

void Slider::OnDrag(const Touch& touch) {
  const WidgetPlace placement = PlacementOf(Owner());
  if (interactable)
    SetValue((placement.ToLocal(touch.position).x - placement.rect.min.x) / placement.rect.Size().x);
}

void Slider::Show() {
  if (_fill) _fill->anchor = {{0, 0}, {_value, 1}};
}
