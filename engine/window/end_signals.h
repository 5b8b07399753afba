#pragma once

#include <csignal>

// SIGTERM, SIGINT and SIGHUP: whoever sends one wants the program to end soon, and is not there to be asked
// anything. While an object of this class lives, they are taken its way.
class EndSignals {
 public:
  enum class Way {
    // Each only asks for the end, which Received tells, so that the game saves first.
    AsksToEnd,
    // Each ends the process at once, as it ends any program: for a moment in which the game has nothing left
    // to save and waits on someone else. One received before ends it as this is made.
    EndsAtOnce,
  };

  explicit EndSignals(Way way);
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
  ~EndSignals();

  // The last one received since signals were last taken as asking; 0 while none was.
  static int Received();

 private:
  struct sigaction _before[3];
};
