#pragma once

#include <memory>

#include "tools/playtest/options.h"

// Somebody at the screen, who may look at anything but acts only by touch.
class PlaytestPlayer {
 public:
  virtual ~PlaytestPlayer() = default;
  // Before each frame of the game scene.
  virtual void Think() {}
  // Takes its finger off the screen, to look at what it shows.
  virtual void LetGo() {}
};

std::unique_ptr<PlaytestPlayer> MakeBuilder(const PlaytestOptions& options);
std::unique_ptr<PlaytestPlayer> MakeMonkey(const PlaytestOptions& options);
// Opens the settings, switches sound off and closes them, and then lets `then` play.
std::unique_ptr<PlaytestPlayer> MakeSoundSwitcher(std::unique_ptr<PlaytestPlayer> then);
