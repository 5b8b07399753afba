/*
 * Prints the entries that are kept and then raises them to subscribers. Format tests the level
 * before it spends time on the text, and Write tests it again because it can be called directly.
 * Without a Log, every level is printed and no event is raised.
 */
#include "engine/core/log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

void Print(LogLevel level, std::string_view text) {
  static spdlog::logger console("moccaro", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  // As in LogLevel.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::critical};
  console.log(kLevels[static_cast<int>(level)], text);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (!Keeps(level)) return;
  if (!Exists() || Get().printsEntries) Print(level, text);
  // An entry written by a subscriber stops here, or it would raise the event again without end.
  if (!Exists() || std::exchange(Get()._isInHook, true)) return;
  Get().written.Raise(level, text);
  Get()._isInHook = false;
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!Keeps(level)) return;
  fmt::memory_buffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  Write(level, {text.data(), text.size()});
}
