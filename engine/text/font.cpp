/*
 * Shapes text with HarfBuzz and draws outlines with FreeType, both opened on the same file and
 * tied together by glyph index. `FaceFor` picks a face, which `FontFaces` opens once and keeps.
 * Shaping enters each glyph with its box on first use, while its picture is drawn only in
 * `Render`.
 */
#include "engine/text/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/text/distance_field.h"

namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts";

// Throws unless the file lies inside the font folder, where it may or may not be.
std::string PathOf(const std::string& file) {
  if (!IsPlainPath(file)) throw LoadError(fmt::format("{}: not a plain path inside {}", file, kFontFolder));
  return fmt::format("{}/{}", kFontFolder, file);
}

// Whole pixels, so that the picture maps onto the box exactly.
glm::ivec2 InPixels(Vec2 ems) { return glm::round(ems * static_cast<float>(Glyph::kPixelsPerEm)); }

}  // namespace

glm::ivec2 Glyph::PixelSize() const { return InPixels(_box.Size()); }

Bitmap Glyph::Render() const {
  const glm::ivec2 size = PixelSize() * kSamplesPerFieldPixel;
  std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
  FT_Face face = _face._outlines.get();
  // If loading fails, the coverage stays zero and the picture comes out fully transparent.
  if (FT_Load_Glyph(face, _index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    constexpr int kUnitsPerSample = 64;
    // Outlines are in 64ths of a sample. This moves the box's lower left corner to the origin: a
    // corner at -10 pixels gives 10 * 4 * 64 = 2560.
    const glm::ivec2 shift = -InPixels(_box.min) * kSamplesPerFieldPixel * kUnitsPerSample;
    FT_Outline_Translate(&face->glyph->outline, shift.x, shift.y);
    // The negative pitch puts the bottom row first in memory, as MakeDistanceField reads it.
    const FT_Bitmap fromTheBottom{.rows = static_cast<unsigned>(size.y),
                                  .width = static_cast<unsigned>(size.x),
                                  .pitch = -size.x,
                                  .buffer = coverage.data(),
                                  .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(face->glyph->library, &face->glyph->outline, &fromTheBottom);
  }
  return MakeDistanceField(coverage, PixelSize(), kSpreadPixels);
}

FontFace::FontFace(FT_Library library, const std::string& file, int index)
    : _buffer(hb_buffer_create(), hb_buffer_destroy) {
  FT_Face outlines = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &outlines)) throw LoadError(file + ": is not a font");
  _outlines.reset(outlines, FT_Done_Face);
  // At 48 * 4 = 192 pixels to the em, one pixel of FreeType is one coverage sample.
  FT_Set_Pixel_Sizes(outlines, 0, Glyph::kPixelsPerEm * kSamplesPerFieldPixel);
  _unitsPerEm = outlines->units_per_EM;

  const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), index), hb_face_destroy);
  _shaper.reset(hb_font_create(face.get()), hb_font_destroy);
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_outlines.get(), character) != 0; }

std::span<const FontFace::Shaped> FontFace::Shape(std::string_view text) {
  hb_buffer_t* buffer = _buffer.get();
  // Also forgets the script, language and direction of the last text, which are guessed anew
  // below.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  _shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset(positions[i].x_offset, positions[i].y_offset);
    // After shaping, `codepoint` is a glyph index and `cluster` a byte offset into the text.
    // Lengths come in font units.
    _shaped.push_back({&GlyphAt(infos[i].codepoint), infos[i].cluster, offset / _unitsPerEm,
                       positions[i].x_advance / _unitsPerEm});
  }
  return _shaped;
}

// A map's entries never move, so the reference stays good while others are added.
const Glyph& FontFace::GlyphAt(unsigned index) {
  if (const auto known = _glyphs.find(index); known != _glyphs.end()) return known->second;
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(_shaper.get(), index, &ink);
  constexpr float kPixels = Glyph::kPixelsPerEm, kMargin = Glyph::kSpreadPixels;
  // The ink's height is negative, as it is measured down from the top. With 1000 units to the em,
  // a left edge at 100 is 4.8 pixels, floored to 4, and -6 with the margin.
  const Vec2 low =
      glm::floor(Vec2(ink.x_bearing, ink.y_bearing + ink.height) / _unitsPerEm * kPixels) - kMargin;
  const Vec2 high =
      glm::ceil(Vec2(ink.x_bearing + ink.width, ink.y_bearing) / _unitsPerEm * kPixels) + kMargin;
  return _glyphs
      .try_emplace(index, *this, index, ink.width == 0 ? Rect{} : Rect{low / kPixels, high / kPixels})
      .first->second;
}

void Font::Source::Declare(Fields& f) {
  f("file", file);
  f("index", index);
}

void Font::Validate() const {
  if (faces.empty()) throw LoadError("a font needs a face");
  for (const Source& face : faces) {
    if (const std::string path = PathOf(face.file); !std::filesystem::is_regular_file(path))
      throw LoadError(path + " is not installed");
  }
}

// If no face has the character, the first one stands in and shapes it as its missing glyph.
FontFace& Font::FaceFor(char32_t character) const {
  for (const Source& source : faces) {
    if (FontFace& face = FontFaces::Get().Open(source); face.Has(character)) return face;
  }
  return FontFaces::Get().Open(faces.front());
}

// Faces are held by pointer, so the references handed out and those in glyphs survive the list's
// growth.
FontFace& FontFaces::Open(const Font::Source& source) {
  for (const auto& [known, face] : _faces) {
    if (known.index == source.index && known.file == source.file) return *face;
  }
  if (!_library) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw LoadError("FreeType does not start");
    // Declared before `_faces`, the library is destroyed after them, as each face needs it to
    // close.
    _library.reset(library, FT_Done_FreeType);
  }
  return *_faces
              .emplace_back(source,
                            std::make_unique<FontFace>(_library.get(), PathOf(source.file), source.index))
              .second;
}
