#include "tests/support/private_display.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr int kLongestStartMilliseconds = 10'000;
constexpr int kRetryMilliseconds = 50;

}  // namespace

PrivateDisplay::PrivateDisplay() {
  int ready[2];
  if (pipe(ready) != 0) return;
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(ready[1]);
  const char* arguments[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                             "360x640x24", "-nolisten",  "tcp",      nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&_server, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments), environ) != 0)
    _server = 0;
  posix_spawn_file_actions_destroy(&quiet);
  close(ready[1]);
  // It writes its number once it takes connections, and closes the pipe if it fails.
  pollfd waiting{ready[0], POLLIN, 0};
  char number[16] = {};
  if (_server && poll(&waiting, 1, kLongestStartMilliseconds) == 1 &&
      read(ready[0], number, sizeof number - 1) > 0)
    _name = fmt::format(":{}", std::atoi(number));
  close(ready[0]);
  // Under a heavy load the first connections can still be refused for a while after that.
  for (int waited = 0; !_name.empty() && !TakesConnections(); waited += kRetryMilliseconds) {
    if (waited >= kLongestStartMilliseconds) _name.clear();
    usleep(kRetryMilliseconds * 1000);
  }
  if (_name.empty()) ShutDown();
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

void PrivateDisplay::DestroyWindows(const std::string& title) const {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(_name.c_str()), XCloseDisplay);
  if (!display) return;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(display.get(), children[i], &name) && name == title)
      XDestroyWindow(display.get(), children[i]);
    XFree(name);
  }
  XFree(children);
  XSync(display.get(), False);
}
