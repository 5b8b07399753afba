#include "engine/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/window/system_box.h"

namespace {

constexpr const char* kDisplayGone = "the display went away";
constexpr const char* kWindowGone = "the window was destroyed";

// Xlib's error handlers serve the whole process.
DisplayWatch* watched = nullptr;
XErrorHandler outerErrorHandler = nullptr;
XIOErrorHandler outerConnectionHandler = nullptr;

// Gives every connection to an X server that the game holds, whoever opened it, the same exit handler:
// SDL keeps one of its own besides the window's, to wake itself from a wait. Xlib lists no connections, and
// it takes up a connection's exit handler before it calls the process's handler, so the handler has to be in
// place before the connection fails, and each connection has to be known as it opens. The connections that a
// system box opens, in its drawer or in the game, end as the box does instead.
class ExitHandlers {
 public:
  // Never destroyed, since connections may still close while the process ends.
  static ExitHandlers& Get() {
    static auto* const handlers = new ExitHandlers;
    return *handlers;
  }

  // Null for Xlib's own, which ends the process. It is kept for the connections still to open.
  void Set(XIOErrorExitHandler handler, void* data) {
    const std::lock_guard lock(_lock);
    _handler = handler;
    _data = data;
    for (Display* connection : _connections) XSetIOErrorExitHandler(connection, handler, data);
  }

  // Which handler a connection gets depends on who opens it.
  void Opened(Display* connection) {
    switch (SystemBox::OpeningNow()) {
      case SystemBox::Opener::Drawer:
        // It runs no frames that would hear of the loss, and has nothing to save: it ends at once, leaving
        // the files to the game.
        XSetIOErrorExitHandler(
            connection, [](Display*, void*) { _exit(1); }, nullptr);
        return;
      case SystemBox::Opener::BoxHere:
        // Xlib's exit handler cannot return into a box that waits for its next event, which would wait for
        // ever.
        XSetIOErrorExitHandler(
            connection, [](Display*, void*) { SystemBox::LeaveTheBox(); }, nullptr);
        return SystemBox::KeepConnection(connection);
      case SystemBox::Opener::Game: break;
    }
    const std::lock_guard lock(_lock);
    _connections.push_back(connection);
    if (_handler) XSetIOErrorExitHandler(connection, _handler, _data);
  }

  void Closing(Display* connection) {
    const std::lock_guard lock(_lock);
    std::erase(_connections, connection);
  }

 private:
  std::mutex _lock;
  std::vector<Display*> _connections;
  XIOErrorExitHandler _handler = nullptr;
  void* _data = nullptr;
};

// Xlib's, which these stand in for.
template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Whoever opens or closes a connection calls these in Xlib's place, unless it reached Xlib through a handle
// of its own from dlopen.
extern "C" Display* XOpenDisplay(const char* name) {
  static auto* const xlibOpen = Next<Display*(const char*)>("XOpenDisplay");
  Display* connection = xlibOpen(name);
  if (connection) ExitHandlers::Get().Opened(connection);
  return connection;
}

extern "C" int XCloseDisplay(Display* connection) {
  static auto* const xlibClose = Next<int(Display*)>("XCloseDisplay");
  ExitHandlers::Get().Closing(connection);
  return xlibClose(connection);
}

struct DisplayWatch::Hooks {
  // Each call that finds a connection gone calls both. Returning lets that call fail.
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
  // Xlib's own would end the process; this leaves what follows to the connection's exit handler.
  outerConnectionHandler = XSetIOErrorHandler(Hooks::OnBrokenConnection);
  // Whichever connection finds the display gone first, SDL's own included. The window's is known from SDL
  // even if SDL opened it past these.
  ExitHandlers::Get().Set(Hooks::OnLostDisplay, this);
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
  ExitHandlers::Get().Set(nullptr, nullptr);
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
