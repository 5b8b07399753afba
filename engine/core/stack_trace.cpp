#include "engine/core/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

std::string CaptureStackTrace() {
  std::array<void*, 24> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), count),
                                                             &std::free);
  std::string trace;
  for (int i = 1; lines && i < count; ++i) {
    std::string_view line = lines[i];
    // The folder and the address differ from one machine and one run to the next.
    line = line.substr(0, line.rfind(" ["));
    trace.append("\n").append(line.substr(line.rfind('/') + 1));
  }
  return trace;
}
