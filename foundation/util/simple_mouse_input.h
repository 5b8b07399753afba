#pragma once

#include "engine/core/callback.h"
#include "engine/input/input.h"

namespace Velquin::Util {

// Follows the first finger through press, drag and release, in pixels. Its owner updates it every frame.
class SimpleMouseInput {
 public:
  using Handler = Callback<void(Vec3 position)>;

  void Init(const Handler& onMouseDown, const Handler& onMouseMove, const Handler& onMouseUp) {
    _onMouseDown = onMouseDown;
    _onMouseMove = onMouseMove;
    _onMouseUp = onMouseUp;
  }

  void Update() {
    const Touch* touch = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    const Vec3 position = touch ? Vec3(touch->position, 0) : LastMousePosition;
    const bool wasPressed = IsPressed;
    IsPressed = touch && (wasPressed ? !touch->IsOver() : touch->phase == Touch::Phase::Began);
    if (!wasPressed && !IsPressed) return;
    if (!wasPressed) FirstDownPosition = LastMousePosition = position;
    Delta = position - std::exchange(LastMousePosition, position);
    if (const Handler handler = !wasPressed ? _onMouseDown : IsPressed ? _onMouseMove : _onMouseUp)
      handler(position);
  }

  // The press in progress is ignored from here on.
  void ReleaseMouse() { IsPressed = false; }
  Vec3 MoveDistance() const { return LastMousePosition - FirstDownPosition; }

  Vec3 FirstDownPosition{};
  Vec3 LastMousePosition{};
  Vec3 Delta{};
  bool IsPressed = false;

 private:
  Handler _onMouseDown;
  Handler _onMouseMove;
  Handler _onMouseUp;
};

}  // namespace Velquin::Util
