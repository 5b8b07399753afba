#pragma once

#include <sys/types.h>

#include <vector>

// The state letter of a process, as ps shows it; 0 once it is gone. A zombie, 'Z', has ended.
char StateOf(pid_t process);
// Whether it is there and has not ended.
bool IsRunning(pid_t process);
// The processes that it started and that are still its own.
std::vector<pid_t> ChildrenOf(pid_t process);
