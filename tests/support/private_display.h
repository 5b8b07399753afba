#pragma once

#include <string>

#include <sys/types.h>

// An X server of a test's own, on a display number of its own, which the test can take away under a window.
class PrivateDisplay {
 public:
  PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { ShutDown(); }

  // Whether there is an Xvfb to start.
  bool IsInstalled() const { return _isInstalled; }
  // Such as ":3"; empty if there is no Xvfb, or it did not start.
  const std::string& Name() const { return _name; }

  // Ends the server and waits until it is gone.
  void ShutDown();
  // As another program could: destroys each top-level window that has this title.
  void DestroyWindows(const std::string& title) const;
  // As a window manager does when a window is minimised: takes each such window off the screen.
  void HideWindows(const std::string& title) const;

 private:
  // Sets the name if a server starts on that display.
  void Start(int number);
  bool TakesConnections() const;
  void ForEachWindow(const std::string& title, int (*act)(struct _XDisplay*, unsigned long)) const;

  pid_t _server = 0;
  bool _isInstalled = false;
  std::string _name;
};
