#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class TemporaryFolder;

// An X server of a test's own, on a display number of its own, which the test can take away under a window.
class PrivateDisplay {
 public:
  // With `serverOptions` added to the server's, such as {"-fp", "built-ins"} for a server with none of the
  // fonts that a system box draws with.
  explicit PrivateDisplay(std::vector<std::string> serverOptions = {});
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay();

  // Whether there is an Xvfb to start.
  bool IsInstalled() const { return _isInstalled; }
  // Such as ":3"; empty if there is no Xvfb, or it did not start.
  const std::string& Name() const { return _name; }

  // Starts a window manager of a desktop's kind on the display, which frames the windows that show and ends
  // with the display. False if it did not start, or there is none to start.
  bool StartWindowManager();
  // Whether there is one to start: false until it is started.
  bool IsWindowManagerInstalled() const { return _isWindowManagerInstalled; }

  // Ends the server, and the window manager with it, and waits until they are gone.
  void ShutDown();
  // The same, while this process is held up, as a loaded machine may hold it: it runs again only once the
  // server is gone, and finds out on whichever connection it happens to use first.
  void ShutDownWhileHeldUp();
  // As another program could: destroys each top-level window that has this title.
  void DestroyWindows(const std::string& title) const;
  // As a window manager does when a window is minimised: takes each such window off the screen.
  void HideWindows(const std::string& title) const;
  // As a window manager that frames its windows minimises them: keeps each such window off the screen in a
  // frame of the manager's. The manager connected before anyone else, so when the server ends, the manager's
  // end comes first and puts the window back on the screen, which its owner hears of just then.
  void MinimiseWindows(const std::string& title) const;
  // What a desktop's pager or task bar can ask the window manager to make of a window.
  enum class State { Maximised, Fullscreen, Minimised };
  // Asks the window manager for the state of each window with this title, as a pager does.
  void SetState(const std::string& title, State state) const;
  // How the window manager shows a window: where, at what size, in what states.
  struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    // The names of its _NET_WM_STATE atoms, in order.
    std::vector<std::string> states;
    // As WM_STATE says.
    bool isMinimised = false;
    bool isShown = false;
    bool operator==(const Placement&) const = default;
  };
  // Of the bottommost window with this title; none if there is none.
  std::optional<Placement> PlacementOf(const std::string& title) const;

  // The top-level windows that have this title, shown or not, framed by a window manager or not.
  int CountWindows(const std::string& title) const;
  // Those of them that are on the screen.
  int CountShownWindows(const std::string& title) const;
  // As a player does with the button in its frame: asks each such window to close.
  void CloseWindows(const std::string& title) const;
  // The same, for the topmost such window that shows alone.
  void CloseTopmostWindow(const std::string& title) const;
  // As a window manager's "kill client" or xkill does: cuts off the program that made the topmost window with
  // this title that shows from the server.
  void KillTopmostClient(const std::string& title) const;
  // Presses and lets go of a key, an X key symbol such as XK_Return, in the topmost window with this title
  // that shows.
  void PressKey(const std::string& title, unsigned long key) const;
  // What the topmost window with this title that shows shows, as the bytes of its pixels; empty if there is
  // none.
  std::string Picture(const std::string& title) const;
  // The same once it is drawn, in more than one colour, and stays so; empty if it is not within 30 s.
  std::string StablePicture(const std::string& title) const;
  // Clicks the rightmost of the buttons that a message box with this title draws along its bottom, if it
  // shows one: the first thing drawn there, looking from the bottom right. False if nothing is drawn there.
  bool ClickLastButton(const std::string& title) const;

 private:
  // Sets the name if a server starts on that display.
  void Start(int number);
  // Keeps the first connection that the server answers, as the window manager's.
  bool Connect();
  // Ends the window manager, if one was started, once the server is gone.
  void EndWindowManager();
  // Acts on the top-level windows that have this title, from the bottom of the stack to the top, while no
  // other client can change them.
  void WithWindowsNamed(const std::string& title,
                        const std::function<void(const std::vector<unsigned long>&)>& act) const;
  void ForEachWindow(const std::string& title, int (*act)(struct _XDisplay*, unsigned long)) const;

  std::vector<std::string> _serverOptions;
  pid_t _server = 0;
  pid_t _windowManager = 0;
  bool _isInstalled = false;
  bool _isWindowManagerInstalled = false;
  // The window manager's home, for what it keeps.
  std::unique_ptr<TemporaryFolder> _home;
  std::string _name;
  struct _XDisplay* _manager = nullptr;
};

void PrintTo(const PrivateDisplay::Placement& placement, std::ostream* out);
