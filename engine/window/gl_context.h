#pragma once

#include <memory>

struct SDL_Window;

// SDL's video system, one window and its current OpenGL ES 3.0 context.
// Throws, with one line for the player, if there is no display or no such context.
class GlContext {
 public:
  enum class Kind { OnScreen, Offscreen };

  explicit GlContext(Kind kind, const char* title = "");

  SDL_Window* GetWindow() const { return _window.get(); }

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};
