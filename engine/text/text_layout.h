#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/font.h"

// Turns a text with <sprite=N>, <size=N> and <color=#RRGGBB> tags into placed pictures. A tag that it does
// not know is shown as it stands.
class TextLayout {
 public:
  struct Settings {
    const Font* font = nullptr;
    const SpriteSet* sprites = nullptr;
    float size = 0;
    // It shrinks down to this to fit the box; 0 keeps its size.
    float minSize = 0;
    Vec2 box{};
    // Where it lies in the box, 0 to 1 from the bottom left.
    Vec2 alignment{};
    float lineSpacing = 0;
    bool wraps = false;
    bool operator==(const Settings&) const = default;
  };

  struct Piece {
    const Picture* picture;  // Null for a space or a line's end.
    bool isGlyph;
    bool isLineEnd;
    bool mayStartLine;
    std::optional<Color> color;
    float size;
    float advance;
    Rect shape;   // From the pen, at full size.
    Rect placed;  // From the box's bottom left.
  };

  void Lay(std::string_view text, const Settings& settings);

  const std::vector<Piece>& Pieces() const { return _pieces; }
  Vec2 Extent() const { return _extent; }
  // How far it has shrunk.
  float Scale() const { return _scale; }
  bool HasMissingGlyph() const { return _hasMissingGlyph; }

 private:
  struct Style {
    float size;
    std::optional<Color> color;
  };
  struct Line {
    size_t first, end;
    float width, size;
  };

  void Read(std::string_view text, const Settings& settings);
  bool TakeTag(std::string_view& text, const Settings& settings, Style& style);
  void AddRun(std::string_view run, FontFace& face, const Style& style);
  void AddSprite(const Sprite& sprite, const Style& style);
  void Break(const Settings& settings);
  void Place(const Settings& settings);

  std::vector<Piece> _pieces;
  std::vector<Line> _lines;
  Vec2 _extent{};
  float _scale = 1;
  char32_t _previous = 0;
  bool _hasMissingGlyph = false;
};
