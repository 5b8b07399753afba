#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

class Pressable;

// The one way in which a playtest player acts on the game.
class Finger {
 public:
  // Drags the joystick so that the barista rides along `direction`; its length is the push, up to 1.
  void Steer(Vec3 direction);
  void Lift();

  void Tap(Vec2 pixel);
  // Taps the first button whose name starts like this and that a finger can reach. False if there is none.
  bool TapButton(std::string_view nameStart);
  static Pressable* FindButton(std::string_view nameStart);

  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel);

 private:
  std::optional<Vec2> _downAt;
  Vec2 _position{};
  int _framesDown = 0;
};
