#pragma once

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/window/end_signals.h"
#include "engine/window/system_box.h"
#include "tests/support/private_display.h"

// Asks a question with the buttons "Yes" and "No" (Escape) on `display`, as the game asks its own: SDL is
// started there for it, and the signals that end a game are taken as asking it to end. For a process of the
// test's own, which `beforeAsking` may change once SDL runs. None if SDL cannot start, which SDL_GetError
// then tells.
inline std::optional<SystemBox::Outcome> AskOn(const PrivateDisplay& display,
                                               const std::function<void()>& beforeAsking = nullptr) {
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::nullopt;
  const EndSignals signals(EndSignals::Way::AsksToEnd);
  if (beforeAsking) beforeAsking();
  const std::string paragraphs[] = {"A question."};
  const char* const buttons[] = {"Yes", "No"};
  const SystemBox::Outcome outcome = SystemBox::Ask("Test", paragraphs, buttons, 1);
  SDL_Quit();
  return outcome;
}
