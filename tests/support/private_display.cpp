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

}  // namespace

PrivateDisplay::PrivateDisplay() {
  // Tests that run at once would all try the same first free numbers, and a server that is still ending
  // can give up its number while another takes it: each process keeps to numbers of its own.
  static int started = 0;
  for (int attempt = 0; attempt < kAttempts && _name.empty(); ++attempt) {
    Start(kFirstNumber + getpid() % kProcesses * kNumbersEach + started++ % kNumbersEach);
    if (!_isInstalled) return;
    // Under a heavy load the first connections can still be refused for a while after it says it is ready.
    for (int waited = 0; !_name.empty() && !TakesConnections(); waited += kRetryMilliseconds) {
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

bool PrivateDisplay::TakesConnections() const {
  Display* display = XOpenDisplay(_name.c_str());
  if (display) XCloseDisplay(display);
  return display != nullptr;
}

void PrivateDisplay::ShutDown() {
  if (_server <= 0) return;
  kill(_server, SIGTERM);
  waitpid(std::exchange(_server, 0), nullptr, 0);
}

void PrivateDisplay::DestroyWindows(const std::string& title) const { ForEachWindow(title, XDestroyWindow); }

void PrivateDisplay::HideWindows(const std::string& title) const { ForEachWindow(title, XUnmapWindow); }

void PrivateDisplay::ForEachWindow(const std::string& title, int (*act)(Display*, ::Window)) const {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(_name.c_str()), XCloseDisplay);
  if (!display) return;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(display.get(), children[i], &name) && name == title) act(display.get(), children[i]);
    XFree(name);
  }
  XFree(children);
  XSync(display.get(), False);
}
