#pragma once

struct SDL_Window;

// Tells when a window's X display goes away under it (its server ends, or cuts this program off), or the
// window itself is destroyed by someone else. Left to itself, Xlib would end the process on the spot with the
// game unsaved; while this watches, the calls that still reach the display fail instead, over whichever of
// the process's connections, and whoever runs the frames can stop between two of them. It sees the window's
// end among the window's events, so it also tells while nothing is drawn. One window is watched at a time;
// one not on X is not watched.
class DisplayWatch {
 public:
  explicit DisplayWatch(SDL_Window* window);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  // Asks the display whether it is still there, without waiting for an answer. For when nothing is drawn,
  // since then nothing else would find out.
  void Check();

  // What went, for the player; null while all is well. Once something went, nothing more need reach the
  // display, and once the display went nothing more should.
  const char* Loss() const { return _loss; }

 private:
  struct Hooks;

  void* _display = nullptr;
  unsigned long _window = 0;
  const char* _loss = nullptr;
  bool _wasSeeingSystemEvents = false;
};
