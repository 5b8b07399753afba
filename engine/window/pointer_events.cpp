#include "engine/window/pointer_events.h"

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/input/input.h"

namespace {

constexpr int kMouseFinger = 0;

// `share` is 0 to 1 from the window's top left corner.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Device::Get().screenSize); }

// The mouse moves in the desktop's points, which are not pixels on a dense screen.
Vec2 MouseAt(int x, int y, SDL_Window* window) {
  glm::ivec2 size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void FeedButton(const SDL_MouseButtonEvent& button, SDL_Window* window) {
  if (button.button != SDL_BUTTON_LEFT) return;
  (button.state == SDL_PRESSED ? Input::Press : Input::Release)(kMouseFinger,
                                                                MouseAt(button.x, button.y, window));
}

void FeedFinger(const SDL_TouchFingerEvent& finger, void (*feed)(int, Vec2)) {
  // A trackpad's fingers are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  feed(kMouseFinger + 1 + static_cast<uint16_t>(finger.fingerId), ToScreen({finger.x, finger.y}));
}

}  // namespace

void FeedPointers(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        Input::Move(kMouseFinger, MouseAt(event.motion.x, event.motion.y, window));
      return;
    case SDL_FINGERDOWN: return FeedFinger(event.tfinger, Input::Press);
    case SDL_FINGERMOTION: return FeedFinger(event.tfinger, Input::Move);
    case SDL_FINGERUP: return FeedFinger(event.tfinger, Input::Release);
    default: return;
  }
}
