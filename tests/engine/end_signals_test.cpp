#include "engine/window/end_signals.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "tests/support/as_user.h"

namespace {

// A signal may come between a call that fails and the look at its errno, which the handler then leaves as it
// found it, whatever the stop that it calls touched.
TEST(EndSignalsTest, AHandlerKeepsTheErrnoOfWhatItInterrupted) {
  const std::string said = RunApart([] {
    const EndSignals signals(EndSignals::Way::AsksToEnd);
    const EndSignals::Interruption stopping([] { (void)!close(-1); });
    errno = ENOENT;
    raise(SIGTERM);
    const int after = errno;
    return fmt::format("{} {}", EndSignals::Received() == SIGTERM, std::strerror(after));
  });
  EXPECT_EQ(said, fmt::format("true {}", std::strerror(ENOENT)));
}

}  // namespace
