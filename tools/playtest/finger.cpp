/*
 * Turns a player's intentions into touches of a single finger. Press, MoveTo and Lift keep _downAt
 * and _position in step with what Input has been told. Steer leaves the finger down from call to
 * call, while a tap lifts it first and so lets go of the joystick.
 */
#include "tools/playtest/finger.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/characters/joystick.h"
#include "game/director/singletons.h"

namespace {

constexpr int kFingerId = 0;
// Where it looks for a free spot of the joystick's area, as shares of the screen.
constexpr Vec2 kGrips[] = {{0.5f, 0.25f}, {0.5f, 0.65f}, {0.5f, 0.78f}};

Vec2 MiddleOf(const Object& object) {
  const WidgetPlace place = PlacementOf(object);
  return place.ToScreen(place.rect.Center());
}

}  // namespace

void Finger::Steer(Vec3 direction) {
  const Joystick& joystick = *Singletons::Joystick;
  // The game lets go of the joystick after a video, say; a player would put the finger down again.
  if (_downAt && ++_framesDown > 2 && !joystick.IsHeld()) return Lift();
  // Presses only where the joystick itself would get the touch. The push follows on the next call.
  if (!_downAt) {
    for (const Vec2 grip : kGrips) {
      const Vec2 pixel = grip * Vec2(Device::Get().screenSize);
      if (Pointers::HandlerAt(pixel) == &joystick) return Press(pixel);
    }
    return;
  }
  // Takes the camera's turn out of the direction, so that "up" on the screen is away from the
  // camera.
  const Vec3 onScreen = TurnAbout(kUp, -EulerAngles(Camera::Main()->Owner().Rotation()).y) * direction;
  MoveTo(*_downAt + Vec2(onScreen.x, onScreen.z) * joystick.Background().size / 2.0f * Canvas::ScaleFactor());
}

void Finger::Lift() {
  // Lifting a finger that is already up does nothing, so callers need not check.
  if (std::exchange(_downAt, std::nullopt)) Input::Release(kFingerId, _position);
}

void Finger::Tap(Vec2 pixel) {
  Press(pixel);
  Lift();
}

bool Finger::TapButton(std::string_view nameStart) {
  const Pressable* button = FindButton(nameStart);
  if (button) Tap(MiddleOf(button->Owner()));
  return button != nullptr;
}

Pressable* Finger::FindButton(std::string_view nameStart) {
  std::vector<Pressable*> named;
  for (const Canvas* canvas : Canvases::Get().InOrder(Canvas::Space::Screen)) {
    WalkCanvas(*canvas, [&](Object& object, const CanvasContext& context) {
      if (object.Name().starts_with(nameStart) && object.Find<Pressable>())
        named.push_back(object.Find<Pressable>());
      return context.takesTouches;
    });
  }
  for (Pressable* button : named) {
    // Tests the middle of the button, so one that is covered there by something else is passed
    // over.
    if (button->IsInteractable() && Pointers::HandlerAt(MiddleOf(button->Owner())) == button) return button;
  }
  return nullptr;
}

void Finger::Press(Vec2 pixel) {
  Lift();
  _downAt = _position = pixel;
  _framesDown = 0;
  Input::Press(kFingerId, pixel);
}

void Finger::MoveTo(Vec2 pixel) {
  // No move is sent while the finger rests.
  if (std::exchange(_position, pixel) != pixel) Input::Move(kFingerId, pixel);
}
