#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/wall_clock.h"

enum class PlayerKind { Idle, Builder, Monkey };

struct PlaytestOptions {
  std::string dataFolder;
  PlayerKind player = PlayerKind::Builder;
  bool takesVideos = false;
  std::optional<int> untilGuide;
  std::optional<int> untilCafes;
  // The start of a button's name.
  std::optional<std::string> untilButton;
  // Until a rise of the money has been stored, as collecting from a pile stores it.
  bool untilCollected = false;
  // Ends as a killed game does, without quitting: only what the frames stored is left.
  bool kills = false;
  double seconds = 60;
  uint64_t seed = 1;
  int framesPerSecond = 60;
  DateTime now = DateTime::From(2026, 6, 1, 12);
  // Set to draw every frame.
  std::optional<glm::ivec2> size;
  std::string screenshot;
  // Keeps what the game plays, in PlaytestResult::sound.
  bool recordsSound = false;
  // The player first switches sound off in the settings.
  bool switchesSoundOff = false;
  // A folder that takes a PNG of every `filmEvery`-th frame from `filmFrom` seconds of game time on.
  std::string film;
  int filmEvery = 6;
  double filmFrom = 0;
  // A development knob: so many times the guests and the stock.
  int crowd = 1;
  // How often the program has allocated so far, if it counts.
  size_t (*countAllocations)() = nullptr;
};
