#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/core/standard_streams.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/window/pointer_events.h"
#include "engine/window/save_question.h"
#include "engine/window/system_box.h"
#include "engine/window/window_placement.h"

namespace {

// A signal does not wake SDL, so a sleeping window looks up this often.
constexpr int kNapMilliseconds = 250;

// Empty when the system does not say.
std::string PreferredLocale() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return {};
  return locales->country ? std::string(locales->language) + "_" + locales->country : locales->language;
}

}  // namespace

Window::Window(const char* title) : _context(GlContext::Kind::OnScreen, title) {
  // Each would otherwise arrive a second time, dressed as the other.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_StopTextInput();
  // Late frames tear rather than wait for a whole further refresh, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Bitmap& picture) {
  // Square, with the picture in the middle; and a bitmap's rows run from the bottom up, a surface's down.
  const glm::ivec2 size = picture.Size();
  const int side = std::max(size.x, size.y);
  Bitmap icon({side, side});
  for (int y = 0; y < size.y; ++y)
    icon.Copy(picture, {0, y}, {size.x, 1}, {(side - size.x) / 2, side - 1 - y - (side - size.y) / 2});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), side, side, 32, side * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(_context.GetWindow(), surface);
  SDL_FreeSurface(surface);
}

DeviceInfo Window::DescribeDevice() const {
  DeviceInfo device;
  device.screenSize = PixelSize();
  device.memoryMegabytes = SDL_GetSystemRAM();
  if (utsname system{}; uname(&system) == 0) {
    device.name = system.nodename;
    device.model = system.machine;
    device.operatingSystem = std::string(system.sysname).append(" ").append(system.release);
  }
  if (std::string locale = PreferredLocale(); !locale.empty()) device.locale = std::move(locale);
  return device;
}

void Window::Tell(const std::string& message) {
  // An empty window behind the box would look like a game that hangs.
  SDL_Window* window = _context.GetWindow();
  SDL_HideWindow(window);
  SystemBox::Tell(SDL_GetWindowTitle(window), message);
  if (HasLostDisplay()) EndWithoutDisplay();
}

bool Window::Run(Engine& engine) {
  AudioOutput speakers;
  for (;;) {
    Play(engine, speakers);
    ReadDevice();
    const std::optional<SaveFailure> failure = engine.Quit();
    // Whoever sent a signal or took the display away is not there to be asked, and before anything was
    // played there is nothing to lose.
    const bool canAsk = _isClosed && engine.HasBeenPlayed() && !EndSignals::Received() && !HasLostDisplay();
    if (!failure || !canAsk) return Ended(!failure);
    if (const std::optional<bool> saved = Settle(engine, *failure)) return Ended(*saved);
    engine.PlayOn();
  }
}

std::optional<bool> Window::Settle(Engine& engine, SaveFailure failure) {
  std::optional<DateTime> triedAt;
  for (;;) {
    switch (Ask(failure, triedAt)) {
      case Answer::BackToTheGame: return std::nullopt;
      case Answer::QuitWithoutSaving: return false;
      // The question waited for the player, while room may have come.
      case Answer::Nobody: return !engine.SaveAgain(false);
      case Answer::TryAgain: {
        triedAt = ReadSystemClock();
        std::optional<SaveFailure> again = engine.SaveAgain(true);
        if (!again) return true;
        failure = std::move(*again);
      }
    }
  }
}

bool Window::Ended(bool saved) {
  if (HasLostDisplay()) EndWithoutDisplay();
  return saved;
}

void Window::Play(Engine& engine, AudioOutput& speakers) {
  _isClosed = false;
  _lastFrame = _nextFrame = Clock::now();
  while (!engine.IsQuitRequested() && !_display.Loss()) {
    if (EndSignals::Received()) engine.RequestQuit();
    SDL_Event event;
    if (!engine.HasFocus()) {
      _display.Check();
      if (SDL_WaitEventTimeout(&event, kNapMilliseconds)) Handle(event, engine);
    }
    while (SDL_PollEvent(&event)) Handle(event, engine);
    if (engine.HasFocus() && !_display.Loss()) RunFrame(engine);
    speakers.Update();
    WaitForNextFrame();
  }
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(_context.GetWindow(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::ReadDevice() const {
  Device::Get().screenSize = PixelSize();
  WallClock::Set(ReadSystemClock());
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  if (event.type == SDL_QUIT) {
    _isClosed = true;
    return engine.RequestQuit();
  }
  if (event.type != SDL_WINDOWEVENT) return FeedPointers(event, _context.GetWindow());

  // The game reads the clock when focus comes back, to pay for the time away.
  ReadDevice();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (!engine.HasFocus()) Present();
      return;
    default: return;
  }
}

void Window::RunFrame(Engine& engine) {
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<double> delta = now - std::exchange(_lastFrame, now);
  ReadDevice();
  // The step itself moves the wall clock on by `delta`, which after a sleep is all the time away.
  WallClock::Get().Advance(-delta.count());
  engine.Step(delta.count(), [this] { Present(); });
}

void Window::Present() {
  // Once the display is gone, Xlib keeps the requests that it can no longer send, and crashes when full.
  if (_display.Loss()) return;
  _renderer.DrawScreen();
  _renderer.Screen().CopyToWindow();
  if (!_display.Loss()) SDL_GL_SwapWindow(_context.GetWindow());
}

Window::Answer Window::Ask(const SaveFailure& failure, const std::optional<DateTime>& triedAt) {
  constexpr const char* kButtons[] = {"Try Again", "Back to the Game", "Quit Without Saving"};
  constexpr int kEscape = 1;
  static_assert(static_cast<int>(Answer::BackToTheGame) == kEscape);
  const std::vector<std::string> paragraphs = SaveQuestion(failure, triedAt, ReadSystemClock());
  // The window, which draws nothing meanwhile, would look to the desktop like a game that hangs, and keep a
  // stale picture of the box. It comes back as it was.
  SDL_Window* window = _context.GetWindow();
  const WindowPlacement placement(window);
  SDL_HideWindow(window);
  const SystemBox::Outcome asked = SystemBox::Ask(SDL_GetWindowTitle(window), paragraphs, kButtons, kEscape);
  if (HasLostDisplay() || EndSignals::Received()) return Answer::Nobody;
  switch (asked.end) {
    case SystemBox::End::Pressed:
      if (asked.button != kEscape) return static_cast<Answer>(asked.button);
      break;
    case SystemBox::End::Closed: break;
    // A player who closed the window is never kept in it.
    case SystemBox::End::Stopped:
    case SystemBox::End::Failed: return Answer::Nobody;
  }
  // A close that came while it asked was answered with it.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_QUIT);
  placement.Restore(window);
  return Answer::BackToTheGame;
}

bool Window::HasLostDisplay() {
  _display.Check();
  return _display.Loss() != nullptr;
}

void Window::EndWithoutDisplay() const {
  PrintError("{} ends: {}", SDL_GetWindowTitle(_context.GetWindow()), _display.Loss());
  std::exit(1);
}

void Window::WaitForNextFrame() {
  const int rate = Device::Get().targetFrameRate;
  if (rate <= 0) return;
  // A late frame is not made up for by hurrying the next ones.
  _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  std::this_thread::sleep_until(_nextFrame);
}
