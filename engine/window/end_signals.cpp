#include "engine/window/end_signals.h"

#include <sched.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> received = 0;
std::atomic<void (*)()> stopping = nullptr;
// The handlers that may be calling `stopping` just now, on any thread.
std::atomic<int> stoppingNow = 0;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<void (*)()>::is_always_lock_free,
              "a signal handler may only touch what needs no lock");

void Receive(int signal) {
  // What the interrupted code was about to read.
  const int error = errno;
  received = signal;
  ++stoppingNow;
  if (void (*const stop)() = stopping) stop();
  --stoppingNow;
  errno = error;
}

}  // namespace

EndSignals::Interruption::Interruption(void (*stop)()) {
  stopping = stop;
  if (received != 0) stop();
}

// Whatever `stop` touches may be let go once this is gone.
EndSignals::Interruption::~Interruption() {
  stopping = nullptr;
  while (stoppingNow != 0) sched_yield();
}

EndSignals::EndSignals(Way way) {
  if (way == Way::AsksToEnd) received = 0;
  struct sigaction action {};
  action.sa_handler = way == Way::AsksToEnd ? Receive : SIG_DFL;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &_before[i]);
    if (_before[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
  if (const int signal = received; way == Way::EndsAtOnce && signal != 0) raise(signal);
}

EndSignals::~EndSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &_before[i], nullptr);
}

int EndSignals::Received() { return received; }
