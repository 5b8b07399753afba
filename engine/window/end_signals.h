#pragma once

#include <csignal>
#include <iterator>

// SIGTERM, SIGINT and SIGHUP: whoever sends one wants the program to end soon, and is not there to be asked
// anything. While an object of this class lives, they are taken its way; but one that was ignored when it
// was taken, as under nohup or in a script's background job, stays ignored.
class EndSignals {
 public:
  enum class Way {
    // Each only asks for the end, which Received tells, so that the game saves first.
    AsksToEnd,
    // Each ends the process at once, as it ends any program: for a moment in which the program has nothing
    // to save and waits on someone else. One received before ends it as this is made.
    EndsAtOnce,
  };

  // While one lives, a signal that asks for the end also stops whatever waits for someone who is no longer
  // there: `stop` is called from the signal handler, so it may only do what is safe there. If one was
  // received already, it is called at once. Once it is gone, no call of `stop` is under way on any thread.
  class Interruption {
   public:
    explicit Interruption(void (*stop)());
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
    ~Interruption();
  };

  explicit EndSignals(Way way);
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
  ~EndSignals();

  // The last one received since signals were last taken as asking; 0 while none was.
  static int Received();

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

  struct sigaction _before[std::size(kSignals)];
};
