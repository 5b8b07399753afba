#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/facility.h"
#include "engine/ui/picture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;
class FontFace;

// One shape of a face, as a field of distances to its edge: that stays sharp at any size and gives outlines.
class Glyph : public Picture {
 public:
  static constexpr int kPixelsPerEm = 48;
  static constexpr int kSpreadPixels = 10;
  // How far the field reaches from the edge, in ems: the widest outline there can be.
  static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kPixelsPerEm;
  // The field is a half on the edge, and changes by this from one pixel to the next.
  static constexpr float kStepPerPixel = 0.5f / kSpreadPixels;

  Glyph(const FontFace& face, unsigned index, Rect box) : _face(face), _index(index), _box(box) {}

  // What the picture covers, in ems from the pen. Empty for a space.
  const Rect& Box() const { return _box; }
  bool IsMissing() const { return _index == 0; }
  glm::ivec2 PixelSize() const override;
  Bitmap Render() const override;

 private:
  const FontFace& _face;
  unsigned _index;
  Rect _box;
};

// One typeface of a font file. Lengths are in ems.
class FontFace {
 public:
  struct Shaped {
    const Glyph* glyph;
    size_t byte;  // Where its character starts in the text.
    Vec2 offset;
    float advance;
  };

  FontFace(FT_LibraryRec_* library, const std::string& file, int index);

  bool Has(char32_t character) const;
  // The result lasts until the next call.
  std::span<const Shaped> Shape(std::string_view text);

 private:
  friend class Glyph;
  const Glyph& GlyphAt(unsigned index);

  std::shared_ptr<FT_FaceRec_> _outlines;
  std::shared_ptr<hb_font_t> _shaper;
  std::shared_ptr<hb_buffer_t> _buffer;
  float _unitsPerEm;
  std::map<unsigned, Glyph> _glyphs;
  std::vector<Shaped> _shaped;
};

// Faces in order of preference: a character comes from the first that has it. A face's file is opened only
// when a text first needs it.
struct Font {
  struct Source {
    void Declare(Fields& f);

    // A plain path (see IsPlainPath) under the system's font folder.
    std::string file;
    int index = 0;
  };

  void Declare(Fields& f) { f("faces", faces); }
  void Validate() const;
  FontFace& FaceFor(char32_t character) const;

  std::vector<Source> faces;
};

// The faces that have been opened.
class FontFaces : public Facility<FontFaces> {
 public:
  FontFace& Open(const Font::Source& source);

 private:
  std::shared_ptr<FT_LibraryRec_> _library;
  std::vector<std::pair<Font::Source, std::unique_ptr<FontFace>>> _faces;
};
