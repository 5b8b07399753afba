#pragma once

#include <csignal>

// SIGTERM, SIGINT and SIGHUP: whoever sends one wants the program to end soon, and is not there to be asked
// anything. One object of this class at a time takes them.
class EndSignals {
 public:
  // While it lives, each only asks for the end, which Received tells, so that the game saves first.
  EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
  ~EndSignals();

  // The last one received; 0 while none was.
  static int Received();

  // While it lives, each ends the process at once, as it ends any program: for a moment in which the game has
  // nothing left to save and waits on someone else. One that was received before ends it as this is made.
  class AtOnce {
   public:
    AtOnce();
    AtOnce(const AtOnce&) = delete;
    AtOnce& operator=(const AtOnce&) = delete;
    ~AtOnce();

   private:
    struct sigaction _before[3];
  };

 private:
  struct sigaction _before[3];
};
