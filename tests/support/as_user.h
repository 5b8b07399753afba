#pragma once

#include <filesystem>
#include <functional>
#include <string>

// An ordinary user that the system need not know, whose rights bind as permissions say; the superuser's
// never do.
class OrdinaryUser {
 public:
  static constexpr unsigned kId = 4242;

  // Only the superuser can become another user.
  static bool CanBecome();
  // Gives `path` and all below it to the user.
  static void Give(const std::filesystem::path& path);
  // Runs `body` in a child process with the user's ids and no groups, and returns what it returned, or why
  // it did not return.
  static std::string Run(const std::function<std::string()>& body);
};
