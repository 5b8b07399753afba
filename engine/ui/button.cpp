/*
 * Turns pointer events into presses and a short scale animation. Down and up steer the dip, while
 * a click goes to the subclass through OnPressed. A toggle sends its press through SetIsOn, so
 * listeners hear of it.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"
#include "engine/ui/widget.h"

void Pressable::Declare(Fields& f) {
  f("interactable", interactable);
  f("dip", dip);
}

void Pressable::OnDisable() {
  Tween::KillAll(*this);
  _shownDip = 1;
}

bool Pressable::IsInteractable() const {
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    if (const CanvasGroup* group = object->Find<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

void Pressable::OnPointerDown(const Touch&) {
  if (IsInteractable()) DipTo(dip, 0.06f);
}

// There is no check here, so a control that was switched off while held still springs back.
void Pressable::OnPointerUp(const Touch&) { DipTo(1, 0.18f); }

void Pressable::OnPointerClick(const Touch&) {
  if (IsInteractable()) OnPressed();
}

void Pressable::DipTo(float factor, float seconds) {
  // Two tweens would otherwise fight over _shownDip.
  Tween::KillAll(*this);
  Tween::Number(*this, _shownDip, factor, seconds, [this](float now) { _shownDip = now; })
      .Eased(Ease::BackOut)
      .Unscaled();
}

void Toggle::Declare(Fields& f) {
  Pressable::Declare(f);
  f("isOn", _isOn);
  f("whenOn", _whenOn);
}

void Toggle::SetIsOn(bool isOn) {
  if (isOn == _isOn) return;
  SetIsOnWithoutNotify(isOn);
  onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_whenOn) _whenOn->SetActive(isOn);
}
