#include "tests/support/private_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/temporary_folder.h"
#include "tests/support/processes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongestStartMilliseconds = 10'000;
constexpr int kRetryMilliseconds = 50;
constexpr int kAttempts = 5;
// Displays kFirstNumber and up, kNumbersEach for each of kProcesses process numbers.
constexpr int kFirstNumber = 1000;
constexpr int kProcesses = 1000;
constexpr int kNumbersEach = 50;

}  // namespace

PrivateDisplay::PrivateDisplay(std::vector<std::string> serverOptions)
    : _serverOptions(std::move(serverOptions)) {
  // Tests that run at once would all try the same first free numbers, and a server that is still ending
  // can give up its number while another takes it: each process keeps to numbers of its own.
  static int started = 0;
  for (int attempt = 0; attempt < kAttempts && _name.empty(); ++attempt) {
    Start(kFirstNumber + getpid() % kProcesses * kNumbersEach + started++ % kNumbersEach);
    if (!_isInstalled) return;
    // Under a heavy load the first connections can still be refused for a while after it says it is ready.
    for (int waited = 0; !_name.empty() && !Connect(); waited += kRetryMilliseconds) {
      if (waited >= kLongestStartMilliseconds) _name.clear();
      usleep(kRetryMilliseconds * 1000);
    }
    if (_name.empty()) ShutDown();
  }
}

void PrivateDisplay::Start(int number) {
  int ready[2];
  if (pipe(ready) != 0) return;
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  const std::string name = fmt::format(":{}", number);
  const std::string fd = std::to_string(ready[1]);
  std::vector<const char*> arguments = {"Xvfb", name.c_str(),  "-displayfd", fd.c_str(), "-screen",
                                        "0",    "720x1280x24", "-nolisten",  "tcp"};
  for (const std::string& option : _serverOptions) arguments.push_back(option.c_str());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&_server, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
    _server = 0;
  _isInstalled = _server != 0;
  posix_spawn_file_actions_destroy(&quiet);
  close(ready[1]);
  // Once it takes connections it writes its number and then a newline, in two writes, and it ends if the
  // pipe is closed before the second. It closes the pipe if it fails, as when the number is taken.
  std::string written;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kLongestStartMilliseconds);
  while (_server && !written.ends_with('\n')) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd waiting{ready[0], POLLIN, 0};
    const int polled = poll(&waiting, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
    if (polled < 0 && errno == EINTR) continue;
    char bytes[16];
    const ssize_t count = polled == 1 ? read(ready[0], bytes, sizeof bytes) : 0;
    if (count <= 0) break;  // Too late, failed, or closed.
    written.append(bytes, count);
  }
  close(ready[0]);
  if (written.ends_with('\n') && std::atoi(written.c_str()) == number) _name = name;
}

PrivateDisplay::~PrivateDisplay() {
  ShutDown();
  if (!_manager) return;
  // The server is gone, and Xlib would end the process on finding that out.
  const XIOErrorHandler outer = XSetIOErrorHandler([](Display*) { return 0; });
  const auto carryOn = [](Display*, void*) {};
  XSetIOErrorExitHandler(_manager, carryOn, nullptr);
  XCloseDisplay(_manager);
  XSetIOErrorHandler(outer);
}

bool PrivateDisplay::Connect() {
  _manager = XOpenDisplay(_name.c_str());
  return _manager != nullptr;
}

void PrivateDisplay::ShutDown() {
  if (_server <= 0) return;
  kill(_server, SIGTERM);
  waitpid(std::exchange(_server, 0), nullptr, 0);
  EndWindowManager();
}

void PrivateDisplay::ShutDownWhileHeldUp() {
  if (_server <= 0) return;
  const pid_t process = getpid();
  const pid_t server = std::exchange(_server, 0);
  // The copy may only make calls that are safe in a copy of a process with threads.
  const pid_t helper = fork();
  if (helper == 0) {
    kill(process, SIGSTOP);
    while (StateOf(process) != 'T') usleep(kRetryMilliseconds * 1000);
    kill(server, SIGTERM);
    for (char state = 'R'; state && state != 'Z'; state = StateOf(server)) usleep(kRetryMilliseconds * 1000);
    kill(process, SIGCONT);
    _exit(0);
  }
  if (helper > 0) waitpid(helper, nullptr, 0);
  waitpid(server, nullptr, 0);
  EndWindowManager();
}

bool PrivateDisplay::StartWindowManager() {
  if (!_manager || _windowManager) return _windowManager != 0;
  _home = std::make_unique<TemporaryFolder>();
  // Of the desktop that runs the test, it knows nothing: neither the settings of its user nor its session.
  const std::string display = "DISPLAY=" + _name;
  const std::string home = "HOME=" + _home->Path();
  const char* environment[] = {display.c_str(), home.c_str(), nullptr};
  const char* arguments[] = {"openbox", "--sm-disable", nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&_windowManager, "openbox", &quiet, nullptr, const_cast<char**>(arguments),
                   const_cast<char**>(environment)) != 0)
    _windowManager = 0;
  posix_spawn_file_actions_destroy(&quiet);
  _isWindowManagerInstalled = _windowManager != 0;
  // It takes the selection once it manages the screen.
  const Atom screen = XInternAtom(_manager, "WM_S0", False);
  for (int waited = 0; _windowManager && XGetSelectionOwner(_manager, screen) == None;
       waited += kRetryMilliseconds) {
    if (waitpid(_windowManager, nullptr, WNOHANG) != 0) _windowManager = 0;
    if (waited >= kLongestStartMilliseconds) EndWindowManager();
    usleep(kRetryMilliseconds * 1000);
  }
  return _windowManager != 0;
}

void PrivateDisplay::EndWindowManager() {
  if (_windowManager <= 0) return;
  // It ends by itself once its display is gone, but may not have found out yet.
  kill(_windowManager, SIGKILL);
  waitpid(std::exchange(_windowManager, 0), nullptr, 0);
}

void PrivateDisplay::DestroyWindows(const std::string& title) const { ForEachWindow(title, XDestroyWindow); }

void PrivateDisplay::HideWindows(const std::string& title) const { ForEachWindow(title, XUnmapWindow); }

void PrivateDisplay::MinimiseWindows(const std::string& title) const {
  ForEachWindow(title, [](Display* display, ::Window window) {
    const ::Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XAddToSaveSet(display, window);
    XReparentWindow(display, window, frame, 0, 0);
    return XUnmapWindow(display, window);
  });
}

int PrivateDisplay::CountWindows(const std::string& title) const {
  size_t count = 0;
  WithWindowsNamed(title, [&count](const std::vector<::Window>& windows) { count = windows.size(); });
  return static_cast<int>(count);
}

namespace {

bool IsShown(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The topmost of these that shows; 0 if none does.
::Window TopmostShown(Display* display, const std::vector<::Window>& windows) {
  const auto shown = std::ranges::find_if(windows.rbegin(), windows.rend(),
                                          [display](::Window window) { return IsShown(display, window); });
  return shown == windows.rend() ? 0 : *shown;
}

// The longs, or atoms, of a property of 32-bit items; empty if the window has none.
std::vector<unsigned long> PropertyOf(Display* display, ::Window window, Atom property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* items = nullptr;
  std::vector<unsigned long> read;
  if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format, &count, &left,
                         &items) == Success &&
      format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(items);
    read.assign(longs, longs + count);
  }
  if (items) XFree(items);
  return read;
}

}  // namespace

int PrivateDisplay::CountShownWindows(const std::string& title) const {
  int count = 0;
  WithWindowsNamed(title, [this, &count](const std::vector<::Window>& windows) {
    count = static_cast<int>(
        std::ranges::count_if(windows, [this](::Window window) { return IsShown(_manager, window); }));
  });
  return count;
}

void PrivateDisplay::SetState(const std::string& title, State state) const {
  WithWindowsNamed(title, [this, state](const std::vector<::Window>& windows) {
    for (const ::Window window : windows) {
      XEvent ask{};
      ask.xclient.type = ClientMessage;
      ask.xclient.window = window;
      ask.xclient.format = 32;
      if (state == State::Minimised) {
        ask.xclient.message_type = XInternAtom(_manager, "WM_CHANGE_STATE", False);
        ask.xclient.data.l[0] = IconicState;
      } else {
        constexpr long kAdd = 1, kFromAPager = 2;
        ask.xclient.message_type = XInternAtom(_manager, "_NET_WM_STATE", False);
        ask.xclient.data.l[0] = kAdd;
        if (state == State::Maximised) {
          ask.xclient.data.l[1] =
              static_cast<long>(XInternAtom(_manager, "_NET_WM_STATE_MAXIMIZED_VERT", False));
          ask.xclient.data.l[2] =
              static_cast<long>(XInternAtom(_manager, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        } else {
          ask.xclient.data.l[1] = static_cast<long>(XInternAtom(_manager, "_NET_WM_STATE_FULLSCREEN", False));
        }
        ask.xclient.data.l[3] = kFromAPager;
      }
      XSendEvent(_manager, DefaultRootWindow(_manager), False,
                 SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    }
  });
}

std::optional<PrivateDisplay::Placement> PrivateDisplay::PlacementOf(const std::string& title) const {
  std::optional<Placement> placement;
  WithWindowsNamed(title, [this, &placement](const std::vector<::Window>& windows) {
    XWindowAttributes attributes{};
    if (windows.empty() || !XGetWindowAttributes(_manager, windows.front(), &attributes)) return;
    Placement& read = placement.emplace();
    ::Window child = 0;
    XTranslateCoordinates(_manager, windows.front(), attributes.root, 0, 0, &read.x, &read.y, &child);
    read.width = attributes.width;
    read.height = attributes.height;
    read.isShown = attributes.map_state == IsViewable;
    const Atom states = XInternAtom(_manager, "_NET_WM_STATE", False);
    for (const unsigned long state : PropertyOf(_manager, windows.front(), states, XA_ATOM)) {
      char* name = XGetAtomName(_manager, state);
      read.states.emplace_back(name);
      XFree(name);
    }
    std::ranges::sort(read.states);
    const Atom wmState = XInternAtom(_manager, "WM_STATE", False);
    const std::vector<unsigned long> said = PropertyOf(_manager, windows.front(), wmState, wmState);
    read.isMinimised = !said.empty() && said.front() == IconicState;
  });
  return placement;
}

void PrintTo(const PrivateDisplay::Placement& placement, std::ostream* out) {
  *out << fmt::format("{}x{}{:+}{:+}{}{}", placement.width, placement.height, placement.x, placement.y,
                      placement.isShown ? ", shown" : ", not shown",
                      placement.isMinimised ? ", minimised" : "");
  for (const std::string& state : placement.states) *out << ", " << state;
}

namespace {

int AskToClose(Display* display, ::Window window) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  return XSendEvent(display, window, False, NoEventMask, &close);
}

}  // namespace

void PrivateDisplay::CloseWindows(const std::string& title) const { ForEachWindow(title, AskToClose); }

void PrivateDisplay::CloseTopmostWindow(const std::string& title) const {
  WithWindowsNamed(title, [this](const std::vector<::Window>& windows) {
    if (const ::Window topmost = TopmostShown(_manager, windows)) AskToClose(_manager, topmost);
  });
}

void PrivateDisplay::KillTopmostClient(const std::string& title) const {
  WithWindowsNamed(title, [this](const std::vector<::Window>& windows) {
    if (!windows.empty()) XKillClient(_manager, windows.back());
  });
}

void PrivateDisplay::PressKey(const std::string& title, unsigned long key) const {
  WithWindowsNamed(title, [this, key](const std::vector<::Window>& windows) {
    const ::Window topmost = TopmostShown(_manager, windows);
    if (!topmost) return;
    XEvent press{};
    press.xkey.window = topmost;
    press.xkey.root = DefaultRootWindow(_manager);
    press.xkey.same_screen = True;
    press.xkey.keycode = XKeysymToKeycode(_manager, key);
    for (const int type : {KeyPress, KeyRelease}) {
      press.xkey.type = type;
      XSendEvent(_manager, topmost, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &press);
    }
  });
}

namespace {

// XDestroyImage is a macro.
int Destroy(XImage* image) { return XDestroyImage(image); }
using Picture = std::unique_ptr<XImage, int (*)(XImage*)>;

// Of the part that is on the screen, since only that can be read; none if the window is not shown.
Picture PictureOf(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
    return {nullptr, Destroy};
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
  const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
  if (x < 0 || y < 0 || width <= 0 || height <= 0) return {nullptr, Destroy};
  return {XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap), Destroy};
}

}  // namespace

std::string PrivateDisplay::StablePicture(const std::string& title) const {
  std::string last;
  for (const auto deadline = Clock::now() + std::chrono::seconds(30); Clock::now() < deadline;
       usleep(kRetryMilliseconds * 1000)) {
    const std::string now = Picture(title);
    const bool isDrawn = !now.empty() && now.find_first_not_of(now.front()) != std::string::npos;
    if (std::exchange(last, now) == now && isDrawn) return now;
  }
  return {};
}

std::string PrivateDisplay::Picture(const std::string& title) const {
  std::string bytes;
  WithWindowsNamed(title, [this, &bytes](const std::vector<::Window>& windows) {
    const ::Window topmost = TopmostShown(_manager, windows);
    if (!topmost) return;
    if (const ::Picture picture = PictureOf(_manager, topmost))
      bytes.assign(picture->data, picture->bytes_per_line * picture->height);
  });
  return bytes;
}

bool PrivateDisplay::ClickLastButton(const std::string& title) const {
  bool isClicked = false;
  WithWindowsNamed(title, [this, &isClicked](const std::vector<::Window>& windows) {
    const ::Window topmost = TopmostShown(_manager, windows);
    if (!topmost) return;
    const ::Picture picture = PictureOf(_manager, topmost);
    if (!picture) return;
    const int width = picture->width, height = picture->height;
    // Below the text only buttons are drawn, on the box's plain ground.
    const unsigned long ground = XGetPixel(picture.get(), 1, 1);
    for (int y = height - 2; y > height / 2 && !isClicked; --y) {
      for (int x = width - 2; x > width / 2 && !isClicked; --x) {
        if (XGetPixel(picture.get(), x, y) == ground) continue;
        XEvent click{};
        click.xbutton.window = topmost;
        click.xbutton.root = DefaultRootWindow(_manager);
        click.xbutton.same_screen = True;
        click.xbutton.button = Button1;
        // Well inside the border that was found.
        click.xbutton.x = x - 6;
        click.xbutton.y = y - 6;
        for (const int type : {ButtonPress, ButtonRelease}) {
          click.xbutton.type = type;
          XSendEvent(_manager, topmost, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                     &click);
        }
        isClicked = true;
      }
    }
  });
  return isClicked;
}

namespace {

// The windows inside `parent` that have this title, from the bottom of the stack to the top: its children,
// and those inside any that has no title, such as the frame that a window manager puts a window in.
void FindNamed(Display* display, ::Window parent, std::string_view title, std::vector<::Window>& named) {
  ::Window root = 0, itsParent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &itsParent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    // In whichever encoding: SDL names its message boxes in UTF-8.
    XTextProperty name{};
    if (!XGetWMName(display, children[i], &name)) {
      FindNamed(display, children[i], title, named);
      continue;
    }
    if (std::string_view(reinterpret_cast<const char*>(name.value), name.nitems) == title)
      named.push_back(children[i]);
    XFree(name.value);
  }
  XFree(children);
}

}  // namespace

void PrivateDisplay::WithWindowsNamed(const std::string& title,
                                      const std::function<void(const std::vector<::Window>&)>& act) const {
  if (!_manager) return act({});
  // Other clients make and destroy windows all the while, and a request about one that is gone would end this
  // process: held off meanwhile, they wait.
  XGrabServer(_manager);
  std::vector<::Window> named;
  FindNamed(_manager, DefaultRootWindow(_manager), title, named);
  act(named);
  XUngrabServer(_manager);
  XSync(_manager, False);
}

void PrivateDisplay::ForEachWindow(const std::string& title, int (*act)(Display*, ::Window)) const {
  WithWindowsNamed(title, [this, act](const std::vector<::Window>& windows) {
    for (const ::Window window : windows) act(_manager, window);
  });
}
