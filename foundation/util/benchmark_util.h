#pragma once

#include <chrono>
#include <functional>

#include "engine/core/log.h"

// Times code against the machine's own clock, and logs the result. A tick is a nanosecond.
namespace Velquin::Util::BenchmarkUtil {

inline constexpr std::string_view TAG = "BenchmarkUtil";
inline constexpr int64_t kTicksPerMillisecond = 1'000'000;

inline void Log(std::string_view text) { ::Log::Write(LogLevel::Info, text); }
inline void LogAssert(std::string_view text) { ::Log::Write(LogLevel::Error, text); }

inline int64_t GetStamp() {
  return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Logs the time since `stamp` and returns a new one, for the next stretch.
inline int64_t CheckStamp(std::string_view tag, int64_t stamp) {
  const int64_t ticks = GetStamp() - stamp;
  Log(fmt::format("[{0}] {1} : {2} ms, {3} ticks, isHighResolution {4}", TAG, tag,
                  ticks / kTicksPerMillisecond, ticks, true));
  return GetStamp();
}

inline void Record(std::string_view tag, unsigned count, int64_t stamp) {
  const int64_t ticks = GetStamp() - stamp;
  Log(fmt::format("[{0}] {1} : {2} ms, {3} ticks, {4} times, isHighResolution {5}", TAG, tag,
                  ticks / kTicksPerMillisecond, ticks, count, true));
}

// The job is told which run it is.
inline void Check(std::string_view tag, unsigned count, const std::function<void(unsigned)>& job) {
  if (!job) return LogAssert(fmt::format("[{}] {} : job is null", TAG, tag));
  const int64_t stamp = GetStamp();
  for (unsigned run = 0; run < count; ++run) job(run);
  Record(tag, count, stamp);
}

inline void Check(std::string_view tag, unsigned count, const std::function<void()>& job) {
  Check(tag, count, job ? std::function([&job](unsigned) { job(); }) : nullptr);
}

}  // namespace Velquin::Util::BenchmarkUtil
