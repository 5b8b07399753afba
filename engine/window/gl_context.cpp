#include "engine/window/gl_context.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded: once its globals were gone, all that they point to would look leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace {

constexpr int kTallestAtFirst = 960;
constexpr int kLowestWindow = 320;

[[noreturn]] void Fail(const char* problem) {
  throw std::runtime_error(std::string(problem) + " (" + SDL_GetError() + ")");
}

// 9:16, and no taller than the desktop has room for.
SDL_Point FirstSize() {
  SDL_Rect desktop{0, 0, 0, kTallestAtFirst * 2};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h * 9 / 10, kLowestWindow, kTallestAtFirst);
  return {height * 9 / 16, height};
}

SDL_Window* OpenWindow(GlContext::Kind kind, const char* title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // It is only shown finished pictures.

  const bool isShown = kind == GlContext::Kind::OnScreen;
  const SDL_Point size = isShown ? FirstSize() : SDL_Point{1, 1};
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) Fail("OpenGL ES 3.0 is not available");
  if (isShown) SDL_SetWindowMinimumSize(window, kLowestWindow * 9 / 16, kLowestWindow);
  return window;
}

}  // namespace

GlContext::Video::Video(Kind kind) {
  // A software renderer frees megabytes each frame. Handing them back to the system triples the frame time.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);

  const bool isOffscreen = kind == Kind::Offscreen;
  // A window takes the signals that end the game itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");

  // Left to itself, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error("there is no display");
  }
}

GlContext::Video::~Video() { SDL_Quit(); }

GlContext::GlContext(Kind kind, const char* title)
    : _video(kind),
      _window(OpenWindow(kind, title), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) Fail("OpenGL ES 3.0 is not available");
}
