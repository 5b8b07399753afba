#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SDL_Window;

// The system's own message box, for what the player has to hear when the game has nothing left to show it
// with. SDL draws it in a process of its own, forked from this one, while this one waits. Meanwhile SIGTERM,
// SIGINT and SIGHUP end both processes as they end any program, and the end of the display ends the box.
class SystemBox {
 public:
  // Until it is dismissed. False if it could not be shown.
  static bool Tell(const char* title, std::string_view message);

  // The index of the button that was pressed, from the left. Return presses the first, Escape the last. None
  // if the box could not be shown, or went away otherwise. Over `window`, if it is given.
  static std::optional<int> Ask(SDL_Window* window, const char* title, std::string_view message,
                                std::span<const char* const> buttons);

  // The message as a box shows it: each byte that is not part of a well-formed character written as \xNN, as
  // a path may hold such bytes, and in lines of at most `width` characters, broken between words where they
  // are short enough.
  static std::string Lines(std::string_view message, size_t width);
};
