/*
 * Turns a label into quads in two steps: Layout places the pieces, then AddLayer goes over them
 * once for each outline and once for the letters. Layout does its work again only when its
 * settings differ from the last ones, so drawing and measuring can both ask for it.
 */
#include "engine/ui/text.h"

namespace {

// In ems: room for the soft edge of even the smallest text.
constexpr float kSoftEdge = 0.05f;
// Above 0, because UiPainter takes a quad with an edge of 0 for a plain picture.
constexpr float kFaintestEdge = 0.05f;

// Only as much of the glyph's field as the ink reaches: the rest would cost pixels and show nothing.
UiQuad GlyphQuad(const Picture& glyph, const Rect& area, float grownBy, Color color) {
  const float unused = glm::max(Glyph::kSpread - grownBy - kSoftEdge, 0.0f) * Glyph::kPixelsPerEm;
  // The area and the uv lose the same share, so the glyph neither moves nor stretches: 8 unused
  // pixels of 64 cut an eighth from each side.
  const Vec2 share = unused / Vec2(glyph.PixelSize()), inset = share * area.Size();
  UiQuad quad = UiQuad::Of(&glyph, {area.min + inset, area.max - inset}, {share, 1.0f - share}, color);
  // 0.5 is the letter's own outline; grown by half of kSpread, the edge is at 0.25.
  quad.edge = glm::max(0.5f - 0.5f * grownBy / Glyph::kSpread, kFaintestEdge);
  quad.isPiledUp = grownBy > 0;
  return quad;
}

}  // namespace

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
  // The settings do not hold the text, so only clearing them makes Layout run again.
  _laidWith = {};
}

bool Text::Overflows() {
  const Vec2 excess = Extent() - PlacementOf(Owner()).rect.Size();
  return glm::max(excess.x, excess.y) > 0.5f;
}

const TextLayout& Text::Layout(const Rect& rect) {
  if (!font) font = Assets::Get().Load<Font>("fonts/main");
  // The order of the enums counts: 0, 1 and 2 become 0, 0.5 and 1.
  const Vec2 alignment = Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.0f;
  const TextLayout::Settings settings{font.get(),  sprites.get(), fontSize,    minFontSize,
                                      rect.Size(), alignment,     lineSpacing, wraps};
  if (std::exchange(_laidWith, settings) != settings) _layout.Lay(_text, settings);
  return _layout;
}

void Text::AddLayer(Vec2 origin, const Color* ink, float grownBy, UiMesh& mesh) const {
  for (const TextLayout::Piece& piece : _layout.Pieces()) {
    const Rect area{origin + piece.placed.min, origin + piece.placed.max};
    if (piece.picture && piece.isGlyph) {
      // A piece's own colour replaces the text's, but never its alpha, so a fade takes every
      // letter along.
      mesh.push_back(GlyphQuad(*piece.picture, area, grownBy,
                               ink ? *ink : piece.color.value_or(color).WithAlpha(color.a)));
    } else if (piece.picture && !ink) {
      mesh.push_back(UiQuad::Of(piece.picture, area, UiQuad::kWhole, Color{}.WithAlpha(color.a)));
    }
  }
}
