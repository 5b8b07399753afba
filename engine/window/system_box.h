#pragma once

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
  // How a box ended.
  enum class End {
    // By one of its buttons.
    Pressed,
    // Without a button: by its own close or the window manager's, or its drawer was ended from outside once
    // it showed.
    Closed,
    // From here, by a signal that asks the program to end, which the program's own EndSignals then tell. A
    // box
    // also ends with its display, which only the display's watch can tell.
    Stopped,
    // It could not be shown at all, or the connection of a box drawn in this process was cut, which leaves
    // behind what SDL set up for it: either way nobody can be asked.
    Failed,
  };
  struct Outcome {
    End end;
    // Of the button that was pressed, from the left; -1 for none.
    int button = -1;
  };

  // Until it is dismissed. Meanwhile SIGTERM, SIGINT and SIGHUP end the process at once, as they end any
  // program, since it has nothing left to save.
  static Outcome Tell(const char* title, std::string_view message);

  // Return presses the first button, and Escape the one at `escape`.
  static Outcome Ask(const char* title, std::span<const std::string> paragraphs,
                     std::span<const char* const> buttons, int escape);

  // Who opens a connection to X just now, for whoever gives connections their exit handlers.
  enum class Opener {
    // The game itself, whose watch hears of the display's end.
    Game,
    // The process that SDL forked to draw a box.
    Drawer,
    // A box drawn in the game's own process.
    BoxHere,
  };
  static Opener OpeningNow();
  // For a connection that a box drawn in this process opened: its end, or one from here, leaves the box.
  static void KeepConnection(_XDisplay* connection);
  [[noreturn]] static void LeaveTheBox();
};
