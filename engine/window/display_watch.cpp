#include "engine/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

namespace {

// Xlib's error handlers serve the whole process.
DisplayWatch* watched = nullptr;
XErrorHandler outerErrorHandler = nullptr;
XIOErrorHandler outerConnectionHandler = nullptr;

}  // namespace

struct DisplayWatch::Hooks {
  // Each call that finds the connection gone calls both. Returning lets that call fail.
  static int OnBrokenConnection(Display*) { return 0; }
  static void OnLostDisplay(Display*, void* watch) {
    static_cast<DisplayWatch*>(watch)->_loss = "the display went away";
  }

  // Any other mistake is as fatal as it was.
  static int OnError(Display* display, XErrorEvent* error) {
    const bool isWindowGone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                              error->resourceid == watched->_window;
    if (!isWindowGone) return outerErrorHandler(display, error);
    watched->_loss = "the window was destroyed";
    return 0;
  }
};

DisplayWatch::DisplayWatch(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 || watched) return;
  _display = system.info.x11.display;
  _window = system.info.x11.window;
  watched = this;
  // Xlib's own would end the process; this leaves what follows to the display's exit handler.
  outerConnectionHandler = XSetIOErrorHandler(Hooks::OnBrokenConnection);
  XSetIOErrorExitHandler(system.info.x11.display, Hooks::OnLostDisplay, this);
  outerErrorHandler = XSetErrorHandler(Hooks::OnError);
}

DisplayWatch::~DisplayWatch() {
  if (!_display) return;
  XSetErrorHandler(outerErrorHandler);
  XSetIOErrorExitHandler(static_cast<Display*>(_display), nullptr, nullptr);
  XSetIOErrorHandler(outerConnectionHandler);
  watched = nullptr;
}
