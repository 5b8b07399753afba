#include "tests/support/private_display.h"

#include <X11/Xlib.h>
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
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongestStartMilliseconds = 10'000;
constexpr int kRetryMilliseconds = 50;
constexpr int kAttempts = 5;
// Displays kFirstNumber and up, kNumbersEach for each of kProcesses process numbers.
constexpr int kFirstNumber = 1000;
constexpr int kProcesses = 1000;
constexpr int kNumbersEach = 50;

// The state letter of a process, as ps shows it, from its /proc/<pid>/stat; 0 once it is gone.
char StateOf(const char* statPath) {
  const int file = open(statPath, O_RDONLY);
  if (file < 0) return 0;
  // "pid (name) S ...", where the name may hold anything.
  char line[128];
  const ssize_t length = read(file, line, sizeof line);
  close(file);
  for (ssize_t i = length - 1; i >= 2; --i) {
    if (line[i - 2] == ')') return line[i];
  }
  return 0;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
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
  const char* arguments[] = {"Xvfb", name.c_str(), "-displayfd", fd.c_str(), "-screen",
                             "0",    "360x640x24", "-nolisten",  "tcp",      nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&_server, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments), environ) != 0)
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
}

void PrivateDisplay::ShutDownWhileHeldUp() {
  if (_server <= 0) return;
  const pid_t process = getpid();
  const pid_t server = std::exchange(_server, 0);
  const std::string processState = fmt::format("/proc/{}/stat", process);
  const std::string serverState = fmt::format("/proc/{}/stat", server);
  // The copy may only make calls that are safe in a copy of a process with threads.
  const pid_t helper = fork();
  if (helper == 0) {
    kill(process, SIGSTOP);
    while (StateOf(processState.c_str()) != 'T') usleep(kRetryMilliseconds * 1000);
    kill(server, SIGTERM);
    for (char state = 'R'; state && state != 'Z'; state = StateOf(serverState.c_str()))
      usleep(kRetryMilliseconds * 1000);
    kill(process, SIGCONT);
    _exit(0);
  }
  if (helper > 0) waitpid(helper, nullptr, 0);
  waitpid(server, nullptr, 0);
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

void PrivateDisplay::ForEachWindow(const std::string& title, int (*act)(Display*, ::Window)) const {
  if (!_manager) return;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(_manager, DefaultRootWindow(_manager), &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(_manager, children[i], &name) && name == title) act(_manager, children[i]);
    XFree(name);
  }
  XFree(children);
  XSync(_manager, False);
}
