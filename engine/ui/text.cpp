#include "engine/ui/text.h"

void TextStyle::Declare(Fields& f) {
  f("outline", outline);
  f("outlineColor", outlineColor);
  f("lip", lip);
}

void Text::Declare(Fields& f) {
  Graphic::Declare(f);
  f("text", _text);
  f("font", font);
  f("sprites", sprites);
  f("style", style);
  f("fontSize", fontSize);
  f("minFontSize", minFontSize);
  f("align", align);
  f("verticalAlign", verticalAlign);
  f("lineSpacing", lineSpacing);
  f("wraps", wraps);
}

// Every outline goes under every letter, so that none cuts into its neighbour.
void Text::Build(const Rect& rect, UiMesh& mesh) {
  Layout(rect);
  if (style && style->outline > 0) {
    const Color ink = style->outlineColor.WithAlpha(style->outlineColor.a * color.a);
    if (style->lip > 0)
      AddLayer(rect.min - Vec2(0, style->lip * fontSize * _layout.Scale()), &ink, style->outline, mesh);
    AddLayer(rect.min, &ink, style->outline, mesh);
  }
  AddLayer(rect.min, nullptr, 0, mesh);
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _laidWith = {};
}

bool Text::Overflows() {
  const Vec2 excess = Extent() - PlacementOf(Owner()).rect.Size();
  return glm::max(excess.x, excess.y) > 0.5f;
}

const TextLayout& Text::Layout(const Rect& rect) {
  if (!font) font = Assets::Get().Load<Font>("fonts/main");
  const Vec2 alignment = Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.0f;
  const TextLayout::Settings settings{font.get(),  sprites.get(), fontSize,    minFontSize,
                                      rect.Size(), alignment,     lineSpacing, wraps};
  if (std::exchange(_laidWith, settings) != settings) _layout.Lay(_text, settings);
  return _layout;
}

void Text::AddLayer(Vec2 origin, const Color* ink, float grownBy, UiMesh& mesh) const {
  for (const TextLayout::Piece& piece : _layout.Pieces()) {
    if (!piece.picture || (ink && !piece.isGlyph)) continue;
    const Color own = piece.isGlyph ? piece.color.value_or(color) : Color{};
    mesh.push_back(UiQuad::Of(piece.picture, {origin + piece.placed.min, origin + piece.placed.max},
                              UiQuad::kWhole, ink ? *ink : own.WithAlpha(color.a)));
    if (piece.isGlyph) mesh.back().edge = glm::max(0.5f - 0.5f * grownBy / Glyph::kSpread, 0.05f);
  }
}
