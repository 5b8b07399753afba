#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/device.h"
#include "engine/core/wall_clock.h"
#include "engine/render/renderer.h"
#include "engine/window/display_watch.h"
#include "engine/window/end_signals.h"
#include "engine/window/gl_context.h"

class AudioOutput;
class Bitmap;
class Engine;
struct SaveFailure;
union SDL_Event;

// The desktop's stand-in for a phone: a resizable portrait window in which the mouse is a finger.
// Throws, with one line for the player, if there is no display or no OpenGL ES 3.0.
class Window {
 public:
  explicit Window(const char* title);

  // This machine and this window, all but the data folder.
  DeviceInfo DescribeDevice() const;
  // What the desktop shows for the window in its task bar and switcher.
  void SetIcon(const Bitmap& picture);
  // Shows the player a message that needs no game to read, in the window's place, until it is dismissed. If
  // the display goes away meanwhile, the process ends with status 1.
  void Tell(const std::string& message);

  // Runs frames until the window is closed, the process is told to end or the game asks to quit, and then
  // lets the game save. Without focus no frames run, and it sleeps. False if the last save failed.
  // A player who closed the window while the save fails, once something was played, is asked in the window's
  // place whether to try again, to go back to the game or to quit without saving; a question closed without
  // a button goes back to the game. Whoever sent a signal is not there to be asked, also while the question
  // shows, and gets one more try of the save, without waiting; so does a player whom the question could not
  // be shown to.
  // If the display or the window goes away under it, the game saves after the frame in hand and the process
  // ends with status 1, since SDL could no longer close the window.
  bool Run(Engine& engine);

 private:
  using Clock = std::chrono::steady_clock;

  glm::ivec2 PixelSize() const;
  void ReadDevice() const;
  void Handle(const SDL_Event& event, Engine& engine);
  void RunFrame(Engine& engine);
  void Present();
  void WaitForNextFrame();
  void Play(Engine& engine, AudioOutput& speakers);
  // As the buttons of the question stand, and then Nobody: the question could not be shown or was ended, by
  // a signal or with the display, and the game ends after one more try of the save.
  enum class Answer { TryAgain, BackToTheGame, QuitWithoutSaving, Nobody };
  Answer Ask(const SaveFailure& failure, const std::optional<DateTime>& triedAt);
  // Asks until the player answers: whether the game ended saved, or none to play on.
  std::optional<bool> Settle(Engine& engine, SaveFailure failure);
  // The end of Run, once the game has done all it can to save.
  bool Ended(bool saved);
  // Whether the display went away: after a box, which ends with it, and whenever nothing is drawn.
  bool HasLostDisplay();
  [[noreturn]] void EndWithoutDisplay() const;

  // Made first and ended last, so that the signals are the game's own from the start to the end.
  EndSignals _endSignals{EndSignals::Way::AsksToEnd};
  GlContext _context;
  DisplayWatch _display{_context.GetWindow()};
  Renderer _renderer;
  Clock::time_point _lastFrame;
  Clock::time_point _nextFrame;
  bool _isClosed = false;
};
