#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/types.h>

// Runs `body` in a child process, so that what it changes of the process (rights, limits) ends with it, and
// returns what it returned, what it threw, or why it did not return.
std::string RunApart(const std::function<std::string()>& body);

// The same, begun: the body runs in the child from now on, while this process goes on. Started before this
// process has threads of its own, the child holds none of their locks, which the sanitizers' allocator needs.
class Apart {
 public:
  explicit Apart(const std::function<std::string()>& body);
  Apart(const Apart&) = delete;
  Apart& operator=(const Apart&) = delete;
  // Ends the child if it still runs.
  ~Apart();

  // 0 once it ended, or if it could not start.
  pid_t Process() const { return _process > 0 ? _process : 0; }
  // Waits for what RunApart returns; a child that has not returned within `longest` is ended.
  std::string Result(std::chrono::milliseconds longest = std::chrono::milliseconds::max());

 private:
  pid_t _process = -1;
  int _answer = -1;
};

// An ordinary user that the system need not know, whose rights bind as permissions say; the superuser's
// never do.
class OrdinaryUser {
 public:
  static constexpr unsigned kId = 4242;

  // Only the superuser can become another user.
  static bool CanBecome();
  // Gives `path` and all below it to the user.
  static void Give(const std::filesystem::path& path);
  // RunApart, with the user's ids and no groups.
  static std::string Run(const std::function<std::string()>& body);
};
