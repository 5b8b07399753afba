#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs `body` in a child process, so that what it changes of the process (rights, limits) ends with it, and
// returns what it returned, what it threw, or why it did not return.
std::string RunApart(const std::function<std::string()>& body);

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
