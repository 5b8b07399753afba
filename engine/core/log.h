#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/facility.h"

// Notice is news about the player's data, such as a save that works again after failing: it is no error, yet
// every log keeps it, whatever its threshold. The console has no level between warning and error, so a notice
// is printed as [warning], which whoever reads the console for trouble sees as well.
enum class LogLevel { Info, Warning, Notice, Error, Exception };

// Writes to standard error, also while there is no engine. Main thread only.
class Log : public Facility<Log> {
 public:
  Log() = default;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Notice, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Exception(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Exception, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view text);

  // Entries below this level, but for notices, are dropped before they are formatted.
  LogLevel threshold = LogLevel::Info;
  bool printsEntries = true;
  // Raised for each entry that is kept, except those that its own subscribers write.
  Event<LogLevel, std::string_view> written;

 private:
  static bool Keeps(LogLevel level) {
    return !Exists() || level >= Get().threshold || level == LogLevel::Notice;
  }
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);

  bool _isInHook = false;
};
