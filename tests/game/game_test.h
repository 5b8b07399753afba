#pragma once

#include <optional>

#include "game/director/game_manager.h"
#include "launcher/program.h"
#include "tests/support/engine_test.h"

// The real program, from its splash on, with a data folder of its own and the two cafes of test_cafe.h.
class GameTest : public SteppedTest {
 protected:
  enum class Cafes { Test, Real };

  // Launches it. `testCafe` takes the place of the usual one.
  explicit GameTest(Cafes cafes = Cafes::Test, std::string_view testCafe = {});

  // At the time in `options`, in place of any that is running.
  void Launch(const Action& tamper = {});
  // Without warning, as when it is killed: only what has been stored is left. `minutesLater` pass meanwhile,
  // and `tamper` may change the preferences before the game scene reads them. It returns once play has begun.
  void Relaunch(int minutesLater = 0, const Action& tamper = {});
  void QuitAndRelaunch(int minutesLater = 0, const Action& tamper = {});

  // By its path from the current cafe's root.
  Object& At(std::string_view path) const;
  template <class T>
  T& Find(std::string_view path) const {
    return *Ref(At(path).Find<T>());
  }

  // Puts the barista there, without a frame passing.
  void StandAt(std::string_view path) const;
  void StandAside() const;
  // Until the camera has come to rest on the barista.
  void WaitOutPans();
  // Hands the barista what that pad asks, pays it and steps aside.
  void Buy(std::string_view pad);
  // The door, the first table, the machine and the counter.
  void OpenForBusiness();
  // Lets the video that was asked for play to its end.
  void WatchVideo();
  void TravelTo(int stageIndex);

  ProgramOptions options;
  std::optional<Program> program;
};
