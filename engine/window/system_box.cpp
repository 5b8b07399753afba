#include "engine/window/system_box.h"

#include <SDL.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/unicode.h"
#include "engine/window/end_signals.h"

namespace {

// The box is as wide as its longest line, and a path may be long.
constexpr size_t kLineLength = 64;

// The process that waits on a box, while it does.
std::atomic<pid_t> waitingForBox = 0;

// In each process forked from this one. The one that SDL forks to draw a box ends with the one that waits on
// it, which would otherwise leave it on the screen, and it may have ended already.
void EndWithTheWaiting() {
  const pid_t waiting = waitingForBox;
  if (waiting == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != waiting) _exit(1);
}

std::optional<int> Show(SDL_MessageBoxFlags kind, SDL_Window* window, const char* title,
                        std::string_view message, std::span<const char* const> buttons) {
  static const bool isHooked = pthread_atfork(nullptr, nullptr, EndWithTheWaiting) == 0;
  std::vector<SDL_MessageBoxButtonData> data;
  for (const char* text : buttons) data.push_back({0, static_cast<int>(data.size()), text});
  data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  data.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const std::string lines = SystemBox::Lines(message, kLineLength);
  const SDL_MessageBoxData box{static_cast<Uint32>(kind),     window,      title,  lines.c_str(),
                               static_cast<int>(data.size()), data.data(), nullptr};
  // The game has nothing left to save by now, and whoever sends one of these cannot wait for the player.
  const EndSignals endsAtOnce(EndSignals::Way::EndsAtOnce);
  if (isHooked) waitingForBox = getpid();
  int pressed = -1;
  const bool isShown = SDL_ShowMessageBox(&box, &pressed) == 0;
  waitingForBox = 0;
  return isShown && pressed >= 0 ? std::optional(pressed) : std::nullopt;
}

// Each byte that is not part of a well-formed character as \xNN.
std::string Escaped(std::string_view text) {
  constexpr std::string_view kReplacement = "\xef\xbf\xbd";
  std::string escaped;
  while (!text.empty()) {
    std::string_view rest = text;
    const bool isMalformed = TakeCharacter(rest) == 0xfffd && !text.starts_with(kReplacement);
    if (isMalformed) rest = text.substr(1);
    escaped += isMalformed ? fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]))
                           : text.substr(0, text.size() - rest.size());
    text = rest;
  }
  return escaped;
}

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

// As many bytes of the text as make up its first `count` characters.
size_t BytesOf(std::string_view text, size_t count) {
  size_t end = 0;
  for (; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && count-- == 0) break;
  }
  return end;
}

void AppendWrapped(std::string& lines, std::string_view line, size_t width) {
  size_t column = 0;
  while (!line.empty()) {
    const size_t end = std::min(line.find(' '), line.size());
    std::string_view word = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    while (!word.empty()) {
      const std::string_view piece = word.substr(0, BytesOf(word, width));
      const size_t length = CountCharacters(piece);
      if (column > 0 && column + 1 + length > width) {
        lines += '\n';
        column = 0;
      } else if (column > 0) {
        lines += ' ';
        ++column;
      }
      lines += piece;
      column += length;
      word.remove_prefix(piece.size());
    }
  }
}

}  // namespace

bool SystemBox::Tell(const char* title, std::string_view message) {
  constexpr const char* kButtons[] = {"OK"};
  return Show(SDL_MESSAGEBOX_ERROR, nullptr, title, message, kButtons).has_value();
}

std::optional<int> SystemBox::Ask(SDL_Window* window, const char* title, std::string_view message,
                                  std::span<const char* const> buttons) {
  return Show(SDL_MESSAGEBOX_WARNING, window, title, message, buttons);
}

std::string SystemBox::Lines(std::string_view message, size_t width) {
  const std::string text = Escaped(message);
  std::string lines;
  for (std::string_view rest = text;;) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    AppendWrapped(lines, rest.substr(0, end), width);
    if (end == rest.size()) return lines;
    lines += '\n';
    rest.remove_prefix(end + 1);
  }
}
