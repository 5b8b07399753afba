/*
 * Turns text with tags into pictures placed in a box, with y going up. `Read` cuts the text into
 * pieces once, `Break` groups them into lines at the current scale, and `Place` sets each piece
 * down along its line. Pieces keep their lengths unscaled, so `Lay` can try smaller scales without
 * shaping again.
 */
#include "engine/text/text_layout.h"

#include <charconv>

#include "engine/core/unicode.h"

namespace {

constexpr float kShrinkStep = 0.96f;
// In ems. Lines are centred on their capitals, so a label sits in the middle of its button.
constexpr float kCapitalHeight = 0.73f;
constexpr float kSpriteHeight = 1.25f;
constexpr float kSpriteGap = 0.08f;

// Japanese and Chinese have no spaces, and break almost anywhere.
bool BreaksFreely(char32_t c) { return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }
// A space is among them, so it stays at the end of the line before.
bool MustNotStartLine(char32_t c) {
  return std::u32string_view(U"、。，．！？：）」』ーっッゃゅょャュョ!?.,:) ").find(c) !=
         std::u32string_view::npos;
}

// The whole text must be a number from 0 to below 10000: "12px" gives none, and neither does
// "nan", which fails both comparisons.
std::optional<float> NumberIn(std::string_view text) {
  float number = 0;
  const bool isWhole = std::from_chars(text.begin(), text.end(), number).ptr == text.end();
  return isWhole && number >= 0 && number < 1e4f && !text.empty() ? std::optional(number) : std::nullopt;
}

}  // namespace

void TextLayout::Lay(std::string_view text, const Settings& settings) {
  Read(text, settings);
  const float smallest = settings.minSize > 0 ? settings.minSize / settings.size : 1;
  // The clamp makes the last try land exactly on the smallest scale, where the loop ends even if
  // the text still does not fit. A size of 24 with a minimum of 12 stops at 0.5; with no minimum
  // there is one try.
  for (_scale = 1;; _scale = glm::max(_scale * kShrinkStep, smallest)) {
    Break(settings);
    if (_scale <= smallest || (_extent.x <= settings.box.x && _extent.y <= settings.box.y)) break;
  }
  Place(settings);
}

void TextLayout::Read(std::string_view text, const Settings& settings) {
  _pieces.clear();
  _previous = 0;
  _hasMissingGlyph = false;
  Style style{settings.size};
  while (!text.empty()) {
    if (TakeTag(text, settings, style)) continue;
    std::string_view rest = text;
    const char32_t first = TakeCharacter(rest);
    if (first == '\n') {
      _pieces.push_back({.isLineEnd = true, .size = style.size});
    } else {
      FontFace& face = settings.font->FaceFor(first);
      // Grows the run while the face stays the same, and stops before a possible tag or a line
      // end, which the outer loop handles.
      for (std::string_view ahead = rest; !ahead.empty() && ahead[0] != '<' && ahead[0] != '\n';
           rest = ahead) {
        if (&settings.font->FaceFor(TakeCharacter(ahead)) != &face) break;
      }
      AddRun(text.substr(0, text.size() - rest.size()), face, style);
    }
    text = rest;
  }
}

bool TextLayout::TakeTag(std::string_view& text, const Settings& settings, Style& style) {
  const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
  if (close == std::string_view::npos) return false;
  const std::string_view tag = text.substr(1, close - 1);
  // "size=30" splits into "size" and "30". "/size" has no value, and the min keeps the start
  // within the tag, where substr would otherwise throw.
  const std::string_view name = tag.substr(0, tag.find('=')),
                         value = tag.substr(std::min(name.size() + 1, tag.size()));
  const std::optional<float> number = NumberIn(value);

  if (name == "size" && number) {
    style.size = *number;
  } else if (name == "/size") {
    style.size = settings.size;
  } else if ((name == "color" && Color::Parse(value)) || name == "/color") {
    style.color = Color::Parse(value);
  } else if (name == "sprite" && number) {
    const auto index = static_cast<size_t>(*number);
    const bool isKnown =
        settings.sprites && index < settings.sprites->sprites.size() && settings.sprites->sprites[index];
    if (isKnown) AddSprite(*settings.sprites->sprites[index], style);
    _hasMissingGlyph |= !isKnown;
  } else {
    // The text is left as it was, so an unknown tag is shown as written.
    return false;
  }
  text.remove_prefix(close + 1);
  return true;
}

void TextLayout::AddRun(std::string_view run, FontFace& face, const Style& style) {
  for (const FontFace::Shaped& shaped : face.Shape(run)) {
    std::string_view from = run.substr(shaped.byte);
    // `_previous` outlives the run, so a space still allows a break when the next character has
    // another face.
    const char32_t c = TakeCharacter(from), previous = std::exchange(_previous, c);
    const Rect& box = shaped.glyph->Box();
    _hasMissingGlyph |= shaped.glyph->IsMissing();
    _pieces.push_back(
        {.picture = box == Rect{} ? nullptr : shaped.glyph,
         .isGlyph = true,
         .mayStartLine = !MustNotStartLine(c) &&
                         (previous == ' ' || previous == '-' || BreaksFreely(c) || BreaksFreely(previous)),
         .color = style.color,
         .size = style.size,
         .advance = shaped.advance * style.size,
         .shape = {(box.min + shaped.offset) * style.size, (box.max + shaped.offset) * style.size}});
  }
}

void TextLayout::AddSprite(const Sprite& sprite, const Style& style) {
  const Vec2 size = sprite.Size() / sprite.Size().y * kSpriteHeight * style.size;
  // Centres the sprite on the capitals: at size 20 it is 25 high and starts 5.2 below the
  // baseline, so its middle is at 7.3, half of 14.6.
  const Vec2 corner = Vec2(kSpriteGap / 2, (kCapitalHeight - kSpriteHeight) / 2) * style.size;
  _pieces.push_back({.picture = &sprite,
                     .size = style.size,
                     .advance = size.x + kSpriteGap * style.size,
                     .shape = {corner, corner + size}});
}

void TextLayout::Break(const Settings& settings) {
  _lines.clear();
  _extent = {};
  for (size_t first = 0; first < _pieces.size(); first = _lines.back().end) {
    Line line{first, first, 0, 0}, atLastBreak = line;
    for (float pen = 0; line.end < _pieces.size();) {
      const Piece& piece = _pieces[line.end];
      if (piece.mayStartLine) atLastBreak = line;
      pen += piece.advance * _scale;
      // A space has no picture and may hang over the edge. A break must leave something on the
      // line, or the outer loop would never advance; so a word too long for the box sticks out.
      if (settings.wraps && piece.picture && pen > settings.box.x && atLastBreak.end > first) {
        line = atLastBreak;
        break;
      }
      // The width ends at the last picture, which keeps trailing spaces out of the alignment.
      line = {first, line.end + 1, piece.picture ? pen : line.width,
              glm::max(line.size, piece.size * _scale)};
      if (piece.isLineEnd) break;
    }
    _extent = {glm::max(_extent.x, line.width),
               _extent.y + line.size * (_lines.empty() ? 1 : settings.lineSpacing)};
    _lines.push_back(line);
  }
}

void TextLayout::Place(const Settings& settings) {
  // The top of the text. With a box 100 high and text of 40, an alignment of 0 gives 40, a half
  // 70, and 1 gives 100.
  float bottom = (settings.box.y - _extent.y) * settings.alignment.y + _extent.y;
  for (const Line& line : _lines) {
    // Must match how `Break` adds up the height, so that the last line ends at the bottom of the
    // text.
    bottom -= line.size * (line.first == 0 ? 1 : settings.lineSpacing);
    // The baseline lies 0.135 of the size above the line's bottom, which leaves the same room over
    // the capitals.
    Vec2 pen((settings.box.x - line.width) * settings.alignment.x,
             bottom + line.size * (1 - kCapitalHeight) / 2);
    for (size_t i = line.first; i < line.end; ++i) {
      Piece& piece = _pieces[i];
      piece.placed = {pen + piece.shape.min * _scale, pen + piece.shape.max * _scale};
      pen.x += piece.advance * _scale;
    }
  }
}
