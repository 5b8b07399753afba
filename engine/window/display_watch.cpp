#include "engine/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

namespace {

constexpr const char* kDisplayGone = "the display went away";
constexpr const char* kWindowGone = "the window was destroyed";

// Xlib's error handlers serve the whole process.
DisplayWatch* watched = nullptr;
XErrorHandler outerErrorHandler = nullptr;
XIOErrorHandler outerConnectionHandler = nullptr;

}  // namespace

struct DisplayWatch::Hooks {
  // Each call that finds the connection gone calls both. Returning lets that call fail.
  static int OnBrokenConnection(Display*) { return 0; }
  static void OnLostDisplay(Display*, void* watch) {
    static_cast<DisplayWatch*>(watch)->_loss = kDisplayGone;
  }

  // Any other mistake is as fatal as it was.
  static int OnError(Display* display, XErrorEvent* error) {
    const bool isWindowGone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                              error->resourceid == watched->_window;
    if (!isWindowGone) return outerErrorHandler(display, error);
    if (!watched->_loss) watched->_loss = kWindowGone;
    return 0;
  }

  // Sees each of the window system's events as SDL takes it in, whoever asked for events.
  static int OnEvent(void* watch, SDL_Event* event) {
    auto& self = *static_cast<DisplayWatch*>(watch);
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& happened = event->syswm.msg->msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == self._window && !self._loss)
      self._loss = kWindowGone;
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
  // A window that is destroyed while nothing is drawn in it fails no call; but SDL hears of it.
  _wasSeeingSystemEvents = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE) == SDL_ENABLE;
  SDL_AddEventWatch(Hooks::OnEvent, this);
}

DisplayWatch::~DisplayWatch() {
  if (!_display) return;
  SDL_DelEventWatch(Hooks::OnEvent, this);
  SDL_EventState(SDL_SYSWMEVENT, _wasSeeingSystemEvents ? SDL_ENABLE : SDL_DISABLE);
  XSetErrorHandler(outerErrorHandler);
  XSetIOErrorExitHandler(static_cast<Display*>(_display), nullptr, nullptr);
  XSetIOErrorHandler(outerConnectionHandler);
  watched = nullptr;
}

void DisplayWatch::Check() {
  if (!_display || _loss) return;
  // A request that needs no answer: writing it finds a connection that was cut, and reading after it finds
  // one that was closed, each through the exit handler.
  auto* display = static_cast<Display*>(_display);
  XNoOp(display);
  XFlush(display);
}
