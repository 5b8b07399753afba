#include "engine/window/end_signals.h"

#include <atomic>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> received = 0;

void Receive(int signal) { received = signal; }

// Gives each of the signals `handler`, and keeps what they had in `before`.
void Handle(void (*handler)(int), struct sigaction (&before)[3]) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &before[i]);
}

void Restore(const struct sigaction (&before)[3]) {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &before[i], nullptr);
}

}  // namespace

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch what needs no lock");

EndSignals::EndSignals() {
  received = 0;
  Handle(Receive, _before);
}

EndSignals::~EndSignals() { Restore(_before); }

int EndSignals::Received() { return received; }

EndSignals::AtOnce::AtOnce() {
  Handle(SIG_DFL, _before);
  if (const int signal = received) raise(signal);
}

EndSignals::AtOnce::~AtOnce() { Restore(_before); }
