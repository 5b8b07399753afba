#pragma once

#include <glm/vec2.hpp>
#include <vector>

struct SDL_Window;

// Where a window is and what the desktop made of it, taken before the window is hidden, so that it can be
// shown again as it was. The window manager forgets a hidden window: it comes back as a new one, at its
// unmaximised size, and SDL's own flags are not told of that.
class WindowPlacement {
 public:
  // Of a window that is still on the desktop, maximised, fullscreen or minimised there maybe.
  explicit WindowPlacement(SDL_Window* window);

  // Shows the window again: at its size and position if it was a plain one, maximised or fullscreen as it
  // was, and raised; or, if it was minimised, minimised again without raising it.
  void Restore(SDL_Window* window) const;

 private:
  glm::ivec2 _position{};
  glm::ivec2 _size{};
  bool _isMinimised = false;
  bool _isPlain = true;
  // The X atoms of the states that a window can ask for itself as it is shown: maximised across or down, and
  // fullscreen. The window manager's, as SDL hears of no fullscreen that the desktop made.
  std::vector<unsigned long> _states;
};
