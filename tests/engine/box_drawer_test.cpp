// What ends a box from a signal handler reaches the process that drew it and the connection it drew on, and
// never a process or a socket that took its number once SDL had reaped or closed it.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "engine/window/end_signals.h"
#include "engine/window/system_box.h"
#include "tests/engine/question_on.h"
#include "tests/support/as_user.h"
#include "tests/support/private_display.h"
#include "tests/support/processes.h"

namespace {

// While set, the wait of this thread for a process that draws a box reaps it and then, before SDL hears of
// it, starts one that takes its number and receives a signal that asks the program to end.
thread_local bool isTaking = false;
pid_t drawer = 0;
pid_t taker = 0;

void TakeTheNumber() {
  // In a process number space of the test's own, the next number is this test's to choose.
  const int numbers = open("/proc/sys/kernel/ns_last_pid", O_WRONLY);
  if (numbers < 0) return;
  const std::string last = std::to_string(drawer - 1);
  const bool isChosen = write(numbers, last.data(), last.size()) == static_cast<ssize_t>(last.size());
  close(numbers);
  if (!isChosen) return;
  // As another program would start it, unheard of by anything of this one's that runs around a fork.
  taker = static_cast<pid_t>(syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, 0));
  if (taker == 0) {
    pause();
    _exit(0);
  }
}

// While set, the first socket that this thread closes, as SDL closes the connection of a box drawn in this
// process, has its number taken at once by another, which then hears a signal that asks the program to end.
thread_local bool isTakingSocket = false;
int socketTaken = -1;

}  // namespace

extern "C" int close(int descriptor) {
  static auto* const libcClose = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
  struct stat status {};
  if (!isTakingSocket || fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
    return libcClose(descriptor);
  isTakingSocket = false;
  const int closed = libcClose(descriptor);
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0 && dup2(pair[0], descriptor) == descriptor) {
    socketTaken = descriptor;
    raise(SIGTERM);
  }
  return closed;
}

// SDL waits for the process that draws a box through this, in libc's place.
extern "C" pid_t waitpid(pid_t process, int* status, int options) {
  static auto* const libcWait = reinterpret_cast<pid_t (*)(pid_t, int*, int)>(dlsym(RTLD_NEXT, "waitpid"));
  if (!isTaking || process <= 0) return libcWait(process, status, options);
  isTaking = false;
  // Once the box shows, it is ended from outside and reaped.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  kill(process, SIGKILL);
  const pid_t reaped = libcWait(process, status, options);
  drawer = process;
  TakeTheNumber();
  raise(SIGTERM);
  return reaped;
}

namespace {

TEST(BoxDrawerTest, ASignalAfterTheDrawerWasReapedReachesNoProcessThatTookItsNumber) {
  if (!OrdinaryUser::CanBecome()) GTEST_SKIP() << "needs the superuser, for a process number space";
  const PrivateDisplay display;
  if (!display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const std::string said = RunApart([&display] {
    if (unshare(CLONE_NEWPID) != 0) return std::string("no process number space");
    // The first process in it.
    return RunApart([&display] {
      if (!AskOn(display, [] { isTaking = true; })) return std::string("no video: ") + SDL_GetError();
      if (taker <= 0 || taker != drawer) return fmt::format("{} did not take the number {}", taker, drawer);
      int status = 0;
      const bool isAlive = waitpid(taker, &status, WNOHANG) == 0;
      kill(taker, SIGKILL);
      return std::string(isAlive ? "left alone" : fmt::format("ended by signal {}", WTERMSIG(status)));
    });
  });
  EXPECT_EQ(said, "left alone") << "the process that took the number of the box's drawer";
}

// The same for a box drawn in the game's own process, where no process can be forked to draw it: a signal
// after SDL closed the box's connection reaches no socket that took its number.
TEST(BoxDrawerTest, ASignalAfterTheBoxClosedItsConnectionReachesNoSocketThatTookItsNumber) {
  using namespace std::chrono_literals;
  if (!OrdinaryUser::CanBecome()) GTEST_SKIP() << "needs the superuser, to become a user held to limits";
  const PrivateDisplay display;
  if (!display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  Apart asking([&display] {
    // A user of this test's own, whose limit counts none but its processes.
    const unsigned user = OrdinaryUser::kId + 20'000 + getpid() % 10'000;
    if (setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
      return std::string("cannot become the user");
    // No process more, and no thread, once SDL has started.
    const rlimit none{1, 1};
    if (!AskOn(display, [&none] {
          setrlimit(RLIMIT_NPROC, &none);
          isTakingSocket = true;
        }))
      return std::string("no video: ") + SDL_GetError();
    if (socketTaken < 0) return std::string("no socket took the number");
    const bool isAlive = send(socketTaken, "x", 1, MSG_NOSIGNAL) == 1;
    return std::string(isAlive ? "left alone" : fmt::format("shut down: {}", std::strerror(errno)));
  });
  ASSERT_NE(asking.Process(), 0) << "no process to ask in";
  // Once it is drawn and stays so, the player closes it.
  EXPECT_FALSE(display.StablePicture("Test").empty()) << "the box is not drawn";
  display.CloseTopmostWindow("Test");
  EXPECT_EQ(asking.Result(30s), "left alone") << "the socket that took the number of the box's connection";
}

}  // namespace
