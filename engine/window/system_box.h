#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct _XDisplay;

// The system's own message box, for what the player has to hear when the game has nothing left to show it
// with. SDL draws it in a process of its own, forked from this one, while this one waits; or, when it cannot
// fork, in this one. Either way the box ends with its display, and the one drawn apart ends with this
// process.
class SystemBox {
 public:
  // Until it is dismissed. False if it could not be shown. Meanwhile SIGTERM, SIGINT and SIGHUP end the
  // process at once, as they end any program, since it has nothing left to save.
  static bool Tell(const char* title, std::string_view message);

  // The index of the button that was pressed, from the left: Return presses the first, and Escape the one at
  // `escape`. None if the box was closed, could not be shown, or was ended: by the end of its display, or by
  // a signal that asks the program to end, which the program's own EndSignals then tell.
  static std::optional<int> Ask(const char* title, std::span<const std::string> paragraphs,
                                std::span<const char* const> buttons, int escape);

  // The paragraphs as a box shows them, with a blank line between two. Each byte that is a control character,
  // that is not part of a well-formed character, or that the box cannot draw (anything but ASCII, unless it
  // draws UTF-8) is written as \xNN, since a path may hold any byte; and the lines, of at most `width`
  // characters, are broken between words where they are short enough, never at a no-break space (U+00A0),
  // which shows as a space, and never inside such an escape.
  static std::string Lines(std::span<const std::string_view> paragraphs, size_t width, bool drawsUtf8);

  // For whoever opens connections to X: true if `connection` is one that a box opens as it shows, whose end
  // the box then sees to itself.
  static bool TakesConnection(_XDisplay* connection);
};
