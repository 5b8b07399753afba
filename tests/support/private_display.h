#pragma once

#include <string>

#include <sys/types.h>

// An X server of a test's own, on the first free display, which the test can take away under a window.
class PrivateDisplay {
 public:
  PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { ShutDown(); }

  // Such as ":3"; empty if there is no Xvfb, or it did not start.
  const std::string& Name() const { return _name; }

  // Ends the server and waits until it is gone.
  void ShutDown();
  // As another program could: destroys each top-level window that has this title.
  void DestroyWindows(const std::string& title) const;

 private:
  bool TakesConnections() const;

  pid_t _server = 0;
  std::string _name;
};
