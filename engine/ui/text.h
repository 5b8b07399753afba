#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

// The ink around a text's letters. Lengths are shares of the font size.
struct TextStyle {
  void Declare(Fields& f);

  // At most 0.19.
  float outline = 0;
  Color outlineColor = Color::FromHex(0x4a2c1d);
  // A second outline this far below gives the letters a lip.
  float lip = 0;
};

// A label; TextLayout lists its tags. It is laid out only when it has changed and is drawn or measured.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Bottom, Middle, Top };

  void Declare(Fields& f) override;
  void Build(const Rect& rect, UiMesh& mesh) override;

  const std::string& GetText() const { return _text; }
  // Allocates only for a text longer than any before.
  void SetText(std::string_view text);

  // As it is laid out in its rectangle.
  Vec2 Extent() { return Layout(PlacementOf(Owner()).rect).Extent(); }
  bool Overflows();
  bool HasMissingGlyph() { return Layout(PlacementOf(Owner()).rect).HasMissingGlyph(); }

  // "fonts/main" unless set.
  Asset<Font> font;
  Asset<SpriteSet> sprites;
  Asset<TextStyle> style;
  float fontSize = 32;
  // It shrinks down to this to fit; 0 keeps its size.
  float minFontSize = 0;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1.2f;
  bool wraps = false;

 private:
  const TextLayout& Layout(const Rect& rect);
  void AddLayer(Vec2 origin, const Color* ink, float grownBy, UiMesh& mesh) const;

  std::string _text;
  TextLayout _layout;
  TextLayout::Settings _laidWith;
};
NAME_ENUM(Text::Align, Left, Center, Right);
NAME_ENUM(Text::VerticalAlign, Bottom, Middle, Top);
