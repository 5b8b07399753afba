#include "tests/support/processes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

char StateOf(pid_t process) {
  // Only calls that are safe in a copy of a process with threads: "pid (name) S ...", where the name may hold
  // anything.
  char path[64];
  fmt::format_to_n(path, sizeof path - 1, "/proc/{}/stat", process).out[0] = '\0';
  const int file = open(path, O_RDONLY);
  if (file < 0) return 0;
  char line[128];
  const ssize_t length = read(file, line, sizeof line);
  close(file);
  for (ssize_t i = length - 1; i >= 2; --i) {
    if (line[i - 2] == ')') return line[i];
  }
  return 0;
}

bool IsRunning(pid_t process) {
  const char state = StateOf(process);
  return state != 0 && state != 'Z';
}

std::vector<pid_t> ChildrenOf(pid_t process) {
  std::vector<pid_t> children;
  std::ifstream listed(fmt::format("/proc/{}/task/{}/children", process, process));
  for (pid_t child = 0; listed >> child;) children.push_back(child);
  return children;
}
