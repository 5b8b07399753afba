#include "engine/window/system_box.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <new>
#include <optional>
#include <vector>

#include "engine/window/box_text.h"
#include "engine/window/end_signals.h"

namespace {

// The box is as wide as its longest line, and a path may be long.
constexpr size_t kLineLength = 64;

// What the process that shows a box and the one that SDL forks to draw it both see.
struct Drawing {
  // Whoever no longer waits for the player wants the box gone.
  std::atomic<bool> isEnded = false;
  // Its window was put on the screen.
  std::atomic<bool> isShown = false;
  static_assert(std::atomic<bool>::is_always_lock_free,
                "shared between processes, and touched by a signal handler");
};

Drawing& Shared() {
  static Drawing* const drawing = [] {
    void* page = mmap(nullptr, sizeof(Drawing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return page == MAP_FAILED ? nullptr : new (page) Drawing;
  }();
  // Without a page to share, a box drawn apart that is ended from outside reads as one that failed.
  static Drawing ownOnly;
  return drawing ? *drawing : ownOnly;
}

// The thread that shows a box, and in the process that SDL forks from it, the one that draws the box.
thread_local bool showsBox = false;
bool isDrawer = false;
pid_t shower = 0;
// Descriptors of this process's own, which only the thread that shows the box closes, once no signal handler
// can use them any more; -1 while there is none. So whatever closes SDL's own meanwhile, a number that a
// signal handler uses is never another's: that of the process that draws the box, and that of the connection
// of a box drawn here.
std::atomic<int> drawer = -1;
std::atomic<int> connectionHere = -1;
static_assert(std::atomic<int>::is_always_lock_free, "touched by a signal handler");
// Where a box drawn in this process is left when its connection ends.
std::jmp_buf boxEnded;
bool isCut = false;

// A process by a handle that stays its own once it has ended, whereas its number may soon be another's.
int HandleOf(pid_t process) { return static_cast<int>(syscall(SYS_pidfd_open, process, 0)); }
void Kill(int handle) { syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0); }

void CloseOwn(std::atomic<int>& descriptor) {
  if (const int own = descriptor.exchange(-1); own >= 0) close(own);
}

// In the process that SDL forks to draw a box. It ends with the process that waits on it, which would
// otherwise leave it on the screen, and that may have ended already, or no longer want it.
void BecomeTheDrawer() {
  isDrawer = true;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != shower || Shared().isEnded) _exit(1);
}

// In the process that shows the box, before SDL can have reaped the drawer, so that the handle is surely
// its. Without one the box could not be ended from here, so it is not shown at all.
void KeepTheDrawer(pid_t child) {
  const int handle = HandleOf(child);
  if (handle < 0) {
    kill(child, SIGKILL);
    return;
  }
  drawer = handle;
  if (Shared().isEnded) Kill(handle);
}

// From a signal handler, in the process that shows the box.
void EndTheBox() {
  Shared().isEnded = true;
  if (const int handle = drawer; handle >= 0) Kill(handle);
  // Its wait for the next event then finds the connection gone.
  if (const int connection = connectionHere; connection >= 0) shutdown(connection, SHUT_RDWR);
}

// SDL's result; a box drawn here whose connection was cut is left by a jump, and gives -1.
int ShowHere(const SDL_MessageBoxData& box, int& pressed) {
  if (setjmp(boxEnded) != 0) return -1;
  return SDL_ShowMessageBox(&box, &pressed);
}

SystemBox::Outcome Show(SDL_MessageBoxFlags kind, const char* title,
                        std::span<const std::string_view> paragraphs, std::span<const char* const> buttons,
                        int escape) {
  Drawing& drawing = Shared();
  drawing.isEnded = false;
  drawing.isShown = false;
  isCut = false;
  std::optional<EndSignals> endsAtOnce;
  std::optional<EndSignals::Interruption> interruption;
  // Whoever sends one of these cannot wait for the player. A box that only tells comes when the game has
  // nothing left to save; one that asks, when it still has.
  if (kind == SDL_MESSAGEBOX_ERROR)
    endsAtOnce.emplace(EndSignals::Way::EndsAtOnce);
  else
    interruption.emplace(EndTheBox);

  std::vector<SDL_MessageBoxButtonData> data;
  for (const char* text : buttons) data.push_back({0, static_cast<int>(data.size()), text});
  data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  data.at(escape).flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const std::string lines = BoxText::Lines(paragraphs, kLineLength, BoxText::DrawsUtf8());
  const SDL_MessageBoxData box{static_cast<Uint32>(kind),     nullptr,     title,  lines.c_str(),
                               static_cast<int>(data.size()), data.data(), nullptr};
  if (drawing.isEnded) return {SystemBox::End::Stopped};
  shower = getpid();
  showsBox = true;
  int pressed = -1;
  const int result = ShowHere(box, pressed);
  showsBox = false;
  // No handler is left that could still use the descriptors.
  interruption.reset();
  CloseOwn(drawer);
  CloseOwn(connectionHere);

  if (drawing.isEnded) return {SystemBox::End::Stopped};
  if (result == 0)
    return pressed >= 0 ? SystemBox::Outcome{SystemBox::End::Pressed, pressed}
                        : SystemBox::Outcome{SystemBox::End::Closed};
  if (!isCut && drawing.isShown) return {SystemBox::End::Closed};
  return {SystemBox::End::Failed};
}

}  // namespace

// SDL forks the process that draws a box, and puts the box on the screen, through these in libc's and Xlib's
// place.
extern "C" pid_t fork() {
  static auto* const libcFork = reinterpret_cast<pid_t (*)()>(dlsym(RTLD_NEXT, "fork"));
  const pid_t child = libcFork();
  if (showsBox && child == 0) BecomeTheDrawer();
  if (showsBox && child > 0) KeepTheDrawer(child);
  return child;
}

extern "C" int XMapRaised(Display* connection, ::Window window) {
  static auto* const xlibMapRaised =
      reinterpret_cast<int (*)(Display*, ::Window)>(dlsym(RTLD_NEXT, "XMapRaised"));
  if (showsBox) Shared().isShown = true;
  return xlibMapRaised(connection, window);
}

SystemBox::Outcome SystemBox::Tell(const char* title, std::string_view message) {
  constexpr const char* kButtons[] = {"OK"};
  return Show(SDL_MESSAGEBOX_ERROR, title, {&message, 1}, kButtons, 0);
}

SystemBox::Outcome SystemBox::Ask(const char* title, std::span<const std::string> paragraphs,
                                  std::span<const char* const> buttons, int escape) {
  const std::vector<std::string_view> texts(paragraphs.begin(), paragraphs.end());
  return Show(SDL_MESSAGEBOX_WARNING, title, texts, buttons, escape);
}

SystemBox::Opener SystemBox::OpeningNow() {
  if (!showsBox) return Opener::Game;
  return isDrawer ? Opener::Drawer : Opener::BoxHere;
}

void SystemBox::KeepConnection(_XDisplay* connection) {
  const int own = fcntl(ConnectionNumber(connection), F_DUPFD_CLOEXEC, 0);
  // Without a number of its own, the box could not be ended from here, so it is not shown at all.
  if (own < 0) return (void)shutdown(ConnectionNumber(connection), SHUT_RDWR);
  connectionHere = own;
  if (Shared().isEnded) shutdown(own, SHUT_RDWR);
}

void SystemBox::LeaveTheBox() {
  isCut = true;
  std::longjmp(boxEnded, 1);
}
