#include "engine/window/system_box.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <new>
#include <vector>

#include "engine/core/unicode.h"
#include "engine/window/end_signals.h"

namespace {

// The box is as wide as its longest line, and a path may be long.
constexpr size_t kLineLength = 64;

// What the process that shows a box and the one that SDL forks to draw it both see.
struct Drawing {
  // The one that draws it, once it runs.
  std::atomic<pid_t> drawer = 0;
  // Whoever no longer waits for the player wants the box gone.
  std::atomic<bool> isEnded = false;
  static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                "shared between processes, and touched by a signal handler");
};

Drawing& Shared() {
  static Drawing* const drawing = [] {
    void* page = mmap(nullptr, sizeof(Drawing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return page == MAP_FAILED ? nullptr : new (page) Drawing;
  }();
  // Without a page to share, a box drawn apart cannot be ended from here, but it still ends with the game.
  static Drawing ownOnly;
  return drawing ? *drawing : ownOnly;
}

// The thread that shows a box, and in the process that SDL forks from it, the one that draws the box.
thread_local bool showsBox = false;
bool isDrawer = false;
pid_t shower = 0;
// The connection of a box drawn in this process, while it shows; -1 otherwise.
std::atomic<int> connectionHere = -1;
// Where a box drawn in this process is left when its connection ends.
std::jmp_buf boxEnded;

// In each process forked from this one. The one that SDL forks to draw a box ends with the process that waits
// on it, which would otherwise leave it on the screen, and it may have ended already.
void OnFork() {
  if (!showsBox) return;
  isDrawer = true;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != shower) _exit(1);
  Drawing& drawing = Shared();
  drawing.drawer = getpid();
  if (drawing.isEnded) _exit(1);
}

// From a signal handler, in the process that shows the box.
void EndTheBox() {
  Drawing& drawing = Shared();
  drawing.isEnded = true;
  if (const pid_t drawer = drawing.drawer; drawer > 0) kill(drawer, SIGKILL);
  // Its wait for the next event then finds the connection gone.
  if (const int connection = connectionHere; connection >= 0) shutdown(connection, SHUT_RDWR);
}

// Xlib's exit handler cannot return into a box that waits for its next event, which would wait for ever.
// What SDL set up for the box is left as it is: the game ends after such a box.
[[noreturn]] void LeaveTheBox(Display*, void*) { std::longjmp(boxEnded, 1); }

// SDL draws with the character set of the locale that the environment names.
bool DrawsUtf8() {
  const locale_t named = newlocale(LC_CTYPE_MASK, "", nullptr);
  if (!named) return false;
  const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, named)) == "UTF-8";
  freelocale(named);
  return isUtf8;
}

std::optional<int> ShowHere(const SDL_MessageBoxData& box) {
  int pressed = -1;
  if (setjmp(boxEnded) != 0) return std::nullopt;
  const bool isShown = SDL_ShowMessageBox(&box, &pressed) == 0;
  return isShown && pressed >= 0 ? std::optional(pressed) : std::nullopt;
}

std::optional<int> Show(SDL_MessageBoxFlags kind, const char* title,
                        std::span<const std::string_view> paragraphs, std::span<const char* const> buttons,
                        int escape) {
  Drawing& drawing = Shared();
  drawing.isEnded = false;
  std::optional<EndSignals> endsAtOnce;
  std::optional<EndSignals::Interruption> interruption;
  // Whoever sends one of these cannot wait for the player. A box that only tells comes when the game has
  // nothing left to save; one that asks, when it still has.
  if (kind == SDL_MESSAGEBOX_ERROR)
    endsAtOnce.emplace(EndSignals::Way::EndsAtOnce);
  else
    interruption.emplace(EndTheBox);

  [[maybe_unused]] static const bool isHooked = pthread_atfork(nullptr, nullptr, OnFork) == 0;
  std::vector<SDL_MessageBoxButtonData> data;
  for (const char* text : buttons) data.push_back({0, static_cast<int>(data.size()), text});
  data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  data.at(escape).flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const std::string lines = SystemBox::Lines(paragraphs, kLineLength, DrawsUtf8());
  const SDL_MessageBoxData box{static_cast<Uint32>(kind),     nullptr,     title,  lines.c_str(),
                               static_cast<int>(data.size()), data.data(), nullptr};
  if (drawing.isEnded) return std::nullopt;
  shower = getpid();
  showsBox = true;
  const std::optional<int> pressed = ShowHere(box);
  showsBox = false;
  connectionHere = -1;
  // Its number may soon be another's.
  drawing.drawer = 0;
  return pressed;
}

struct Piece {
  std::string bytes;
  // On the screen, in characters.
  size_t width;
  // A space where a line may break.
  bool isBreak = false;
};

constexpr char32_t kNoBreakSpace = 0xa0;

// The paragraph in pieces that no line may break: characters, spaces, and escapes of bytes.
std::vector<Piece> PiecesOf(std::string_view text, bool drawsUtf8) {
  std::vector<Piece> pieces;
  while (!text.empty()) {
    std::string_view rest = text;
    const char32_t character = TakeCharacter(rest);
    const std::string_view bytes = text.substr(0, text.size() - rest.size());
    constexpr std::string_view kReplacement = "\xef\xbf\xbd";
    const bool isMalformed = character == 0xfffd && bytes != kReplacement;
    const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
    const bool isDrawn = !isMalformed && !isControl && (drawsUtf8 || character < 0x80);
    if (character == ' ' || character == kNoBreakSpace) {
      pieces.push_back({" ", 1, character == ' '});
      text = rest;
    } else if (isDrawn) {
      pieces.push_back({std::string(bytes), 1});
      text = rest;
    } else {
      // Byte by byte, since a malformed one may start what follows.
      const size_t count = isMalformed ? 1 : bytes.size();
      for (size_t i = 0; i < count; ++i)
        pieces.push_back({fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i])), 4});
      text.remove_prefix(count);
    }
  }
  return pieces;
}

void AppendWrapped(std::string& lines, const std::vector<Piece>& pieces, size_t width) {
  size_t column = 0;
  for (auto word = pieces.begin(); word != pieces.end();) {
    const auto end = std::find_if(word, pieces.end(), [](const Piece& piece) { return piece.isBreak; });
    size_t length = 0;
    for (auto piece = word; piece != end; ++piece) length += piece->width;
    if (length > 0 && column > 0 && column + 1 + length > width) {
      lines += '\n';
      column = 0;
    } else if (length > 0 && column > 0) {
      lines += ' ';
      ++column;
    }
    for (; word != end; ++word) {
      // A word longer than a line is broken where it has to be.
      if (column > 0 && column + word->width > width) {
        lines += '\n';
        column = 0;
      }
      lines += word->bytes;
      column += word->width;
    }
    if (word != pieces.end()) ++word;
  }
}

}  // namespace

bool SystemBox::Tell(const char* title, std::string_view message) {
  constexpr const char* kButtons[] = {"OK"};
  return Show(SDL_MESSAGEBOX_ERROR, title, {&message, 1}, kButtons, 0).has_value();
}

std::optional<int> SystemBox::Ask(const char* title, std::span<const std::string> paragraphs,
                                  std::span<const char* const> buttons, int escape) {
  const std::vector<std::string_view> texts(paragraphs.begin(), paragraphs.end());
  return Show(SDL_MESSAGEBOX_WARNING, title, texts, buttons, escape);
}

std::string SystemBox::Lines(std::span<const std::string_view> paragraphs, size_t width, bool drawsUtf8) {
  std::string lines;
  for (const std::string_view paragraph : paragraphs) {
    if (!lines.empty()) lines += "\n\n";
    AppendWrapped(lines, PiecesOf(paragraph, drawsUtf8), width);
  }
  return lines;
}

bool SystemBox::TakesConnection(_XDisplay* connection) {
  if (!showsBox) return false;
  if (isDrawer) {
    // It runs no frames that would hear of the loss, and has nothing to save: it ends at once, leaving the
    // files to the game.
    XSetIOErrorExitHandler(
        connection, [](Display*, void*) { _exit(1); }, nullptr);
    return true;
  }
  XSetIOErrorExitHandler(connection, LeaveTheBox, nullptr);
  connectionHere = ConnectionNumber(connection);
  if (Shared().isEnded) shutdown(connectionHere, SHUT_RDWR);
  return true;
}
