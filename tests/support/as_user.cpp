/*
 * Runs a function in a forked child and carries its string back through a pipe. The constructor
 * forks, the child writes its answer and exits, and Result reads to the end of the pipe, then
 * reaps the child. Run drops to the ordinary user's ids inside such a child, so the parent keeps
 * its rights.
 */
#include "tests/support/as_user.h"

#include <fmt/core.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <exception>
#include <utility>

namespace fs = std::filesystem;

Apart::Apart(const std::function<std::string()>& body) {
  int answer[2];
  if (pipe(answer) != 0) return;
  _process = fork();
  if (_process < 0) {
    close(answer[0]);
    close(answer[1]);
    return;
  }
  if (_process == 0) {
    close(answer[0]);
    std::string said;
    try {
      said = body();
    } catch (const std::exception& error) {
      said = fmt::format("threw: {}", error.what());
    }
    for (std::string_view left = said; !left.empty();) {
      const ssize_t written = write(answer[1], left.data(), left.size());
      if (written <= 0) break;
      left.remove_prefix(written);
    }
    // Leaves without running the exit handlers and static destructors copied from the parent.
    _exit(0);
  }
  // While the parent held this end open, its reads would never reach the end of the pipe.
  close(answer[1]);
  _answer = answer[0];
}

Apart::~Apart() {
  if (_process > 0) kill(_process, SIGKILL);
  Result();
}

std::string Apart::Result(std::chrono::milliseconds longest) {
  if (_answer < 0) return _process < 0 ? "no child" : "no pipe";
  const bool waitsForEver = longest == std::chrono::milliseconds::max();
  const auto deadline =
      std::chrono::steady_clock::now() + (waitsForEver ? std::chrono::milliseconds() : longest);
  std::string said;
  char buffer[512];
  for (;;) {
    // Rounded up: with 0.4 ms left poll waits 1 ms, where 0 would end the child early.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int timeout = waitsForEver ? -1 : static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
    pollfd answer{_answer, POLLIN, 0};
    const int polled = poll(&answer, 1, timeout);
    if (polled < 0 && errno == EINTR) continue;
    // A child that does not answer in time would keep its parent waiting for ever.
    if (polled == 0) kill(_process, SIGKILL);
    const ssize_t got = read(_answer, buffer, sizeof buffer);
    if (got <= 0) break;
    said.append(buffer, got);
  }
  close(std::exchange(_answer, -1));
  int status = 0;
  // Zero marks the child as reaped, so the destructor cannot signal a process that has since got
  // its number.
  waitpid(std::exchange(_process, 0), &status, 0);
  if (!WIFEXITED(status)) return fmt::format("the child ended by signal {}", WTERMSIG(status));
  return said;
}

std::string RunApart(const std::function<std::string()>& body) { return Apart(body).Result(); }

bool OrdinaryUser::CanBecome() { return geteuid() == 0; }

void OrdinaryUser::Give(const fs::path& path) {
  const auto give = [](const fs::path& each) {
    if (lchown(each.c_str(), kId, kId) != 0)
      throw fs::filesystem_error("cannot give", each, {errno, std::generic_category()});
  };
  give(path);
  if (!fs::is_directory(fs::symlink_status(path))) return;
  for (const auto& entry : fs::recursive_directory_iterator(path)) give(entry.path());
}

std::string OrdinaryUser::Run(const std::function<std::string()>& body) {
  return RunApart([&body] {
    // Groups go first, as the right to change them is lost with the user id. Setting the real,
    // effective and saved ids leaves no way back.
    if (setgroups(0, nullptr) != 0 || setresgid(kId, kId, kId) != 0 || setresuid(kId, kId, kId) != 0)
      return std::string("cannot become the user");
    return body();
  });
}
