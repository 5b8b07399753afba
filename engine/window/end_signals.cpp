#include "engine/window/end_signals.h"

#include <atomic>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch what needs no lock");

void Receive(int signal) { received = signal; }

}  // namespace

EndSignals::EndSignals(Way way) {
  if (way == Way::AsksToEnd) received = 0;
  struct sigaction action {};
  action.sa_handler = way == Way::AsksToEnd ? Receive : SIG_DFL;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &_before[i]);
  if (const int signal = received; way == Way::EndsAtOnce && signal != 0) raise(signal);
}

EndSignals::~EndSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &_before[i], nullptr);
}

int EndSignals::Received() { return received; }
