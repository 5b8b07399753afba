#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/options.h"
#include "tools/playtest/recorder.h"

struct PlaytestResult {
  bool Passed() const { return reached && violations.empty() && !lastSaveFailure; }

  bool reached = false;
  std::vector<std::string> violations;
  // What kept the game from being saved as it ended.
  std::optional<std::string> lastSaveFailure;
  // Every figure, as one line of JSON.
  std::string report;
  // Empty unless it was recorded.
  SoundRecording sound;
};

// Starts the real game on the data folder, plays it on a fixed time step as fast as it will go, and quits it
// (or, with `kills`, leaves it as a killed game would be left).
PlaytestResult Playtest(const PlaytestOptions& options);
