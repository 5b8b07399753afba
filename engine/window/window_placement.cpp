#include "engine/window/window_placement.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct XWindowOf {
  Display* display;
  ::Window window;
};

// None unless the window is an X11 one.
std::optional<XWindowOf> XWindowFor(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindowOf{system.info.x11.display, system.info.x11.window};
}

// The longs, or atoms, of a property of the window of 32-bit items: empty if it has none.
std::vector<unsigned long> PropertyOf(const XWindowOf& x, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* items = nullptr;
  std::vector<unsigned long> read;
  if (XGetWindowProperty(x.display, x.window, XInternAtom(x.display, name, False), 0, 64, False, type,
                         &actualType, &format, &count, &left, &items) == Success &&
      format == 32) {
    // Xlib hands out 32-bit items as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(items);
    read.assign(longs, longs + count);
  }
  if (items) XFree(items);
  return read;
}

// As the window manager says: minimised, and so kept off the screen by it.
bool IsIconic(const XWindowOf& x) {
  const std::vector<unsigned long> state =
      PropertyOf(x, "WM_STATE", XInternAtom(x.display, "WM_STATE", False));
  return !state.empty() && state.front() == IconicState;
}

}  // namespace

WindowPlacement::WindowPlacement(SDL_Window* window) {
  SDL_GetWindowPosition(window, &_position.x, &_position.y);
  SDL_GetWindowSize(window, &_size.x, &_size.y);
  // SDL's flags are up to date while the window shows; once it is hidden they are no longer.
  const Uint32 flags = SDL_GetWindowFlags(window);
  _isMinimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
  _isPlain = (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) == 0;
  const std::optional<XWindowOf> x = XWindowFor(window);
  if (!x) return;
  const Atom kept[] = {XInternAtom(x->display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                       XInternAtom(x->display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                       XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", False)};
  std::ranges::copy_if(
      PropertyOf(*x, "_NET_WM_STATE", XA_ATOM), std::back_inserter(_states),
      [&kept](unsigned long state) { return std::ranges::find(kept, state) != std::end(kept); });
  _isMinimised = _isMinimised || IsIconic(*x);
  _isPlain = _isPlain && !_isMinimised && _states.empty();
}

void WindowPlacement::Restore(SDL_Window* window) const {
  const std::optional<XWindowOf> x = XWindowFor(window);
  // A minimised window is off the screen already, so hiding it did not take it from the window manager,
  // which would show it on being asked to again.
  if (x && _isMinimised && IsIconic(*x)) return;
  // A window that is not on the desktop asks for its states itself, and the window manager that takes it on
  // heeds them; asked only once it shows, it would first show it plain.
  if (x && !_states.empty()) {
    XChangeProperty(x->display, x->window, XInternAtom(x->display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(_states.data()),
                    static_cast<int>(_states.size()));
  }
  SDL_ShowWindow(window);
  if (_isPlain) {
    SDL_SetWindowSize(window, _size.x, _size.y);
    SDL_SetWindowPosition(window, _position.x, _position.y);
  }
  // Once it shows, SDL takes it for a window that is not minimised, so the call is not lost.
  if (_isMinimised)
    SDL_MinimizeWindow(window);
  else
    SDL_RaiseWindow(window);
}
