#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/event.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"

// Everything that the simulation takes from outside. The same options give the same game.
struct EngineOptions {
  DeviceInfo device;
  // Empty for the one beside the program.
  std::string resourcesFolder;
  // Scene files, by index.
  std::vector<std::string> scenes;
  uint64_t seed = 1;
  DateTime now = DateTime::From(2026, 6, 1, 12);
};

// Owns the facilities and runs the frame. It needs no window, GL context or sound device.
class Engine : public Facility<Engine> {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // One frame, `realDelta` seconds after the last. `draw` is called when the frame is ready to be seen.
  // Throws a LoadError if a scene that was asked for cannot be loaded.
  void Step(double realDelta, const Action& draw = {});

  // Tells the components: a phone pauses a game that loses focus, so this reports both.
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return _hasFocus; }

  // Asks whoever runs the frames to call Quit.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }
  // Lets the components save, and makes that last. Destroying the engine without it is like being killed.
  // What kept the save from lasting, if anything.
  std::optional<SaveFailure> Quit();
  // After a Quit whose save failed: tries to make the save last again, without asking the components to save
  // again, and waiting a little for another program that holds it only if `waits`.
  std::optional<SaveFailure> SaveAgain(bool waits);
  // Whether anything was played: the program opens with its first scene, which only leads to the others.
  bool HasBeenPlayed() const;
  // After a Quit: the game goes on, as if it had never been asked to end.
  void PlayOn() { _isQuitRequested = false; }

  // At the start of each frame: where outside services deliver their answers.
  Event<> frameBegan;

 private:
  struct Facilities;

  std::unique_ptr<Facilities> _facilities;
  bool _hasFocus = true;
  bool _isQuitRequested = false;
};
