#include "engine/window/box_text.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <vector>

#include "engine/core/unicode.h"

namespace {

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

class Wrapper {
 public:
  Wrapper(std::string& lines, size_t width) : _lines(lines), _width(width) {}

  // The spaces that stand before a word, and the word, which may be empty at the end of a paragraph.
  void Add(size_t spaces, std::span<const Piece> word) {
    size_t length = 0;
    for (const Piece& piece : word) length += piece.width;
    if (_column > 0 && spaces > 0 && _column + spaces + length > _width) {
      _lines += '\n';
      _column = 0;
      --spaces;
    }
    for (; spaces > 0; --spaces) Put({" ", 1});
    for (const Piece& piece : word) Put(piece);
  }

 private:
  // A word longer than a line is broken where it has to be.
  void Put(const Piece& piece) {
    if (_column > 0 && _column + piece.width > _width) {
      _lines += '\n';
      _column = 0;
    }
    _lines += piece.bytes;
    _column += piece.width;
  }

  std::string& _lines;
  size_t _width;
  size_t _column = 0;
};

void AppendWrapped(std::string& lines, std::span<const Piece> pieces, size_t width) {
  Wrapper wrapper(lines, width);
  const auto isBreak = [](const Piece& piece) { return piece.isBreak; };
  for (auto next = pieces.begin(); next != pieces.end();) {
    const auto word = std::find_if_not(next, pieces.end(), isBreak);
    const auto end = std::find_if(word, pieces.end(), isBreak);
    wrapper.Add(static_cast<size_t>(word - next), {word, end});
    next = end;
  }
}

}  // namespace

namespace BoxText {

std::string Lines(std::span<const std::string_view> paragraphs, size_t width, bool drawsUtf8) {
  std::string lines;
  for (const std::string_view paragraph : paragraphs) {
    if (!lines.empty()) lines += "\n\n";
    AppendWrapped(lines, PiecesOf(paragraph, drawsUtf8), width);
  }
  return lines;
}

bool DrawsUtf8() {
  const locale_t named = newlocale(LC_ALL_MASK, "", nullptr);
  if (!named) return false;
  const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, named)) == "UTF-8";
  freelocale(named);
  return isUtf8;
}

}  // namespace BoxText
