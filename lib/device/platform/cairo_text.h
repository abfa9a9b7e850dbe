#pragma once
// Real text drawn with cairo, shared by the PDF document and the smooth painter: the cairo
// faces of the font files the text uses, and one run of text set on a baseline.
#include <string>
#include <string_view>
#include <vector>

struct _cairo;
struct _cairo_font_face;

namespace miralt::detail {

// The cairo faces opened by their font file and face index, released with this.
class CairoFontFaces {
 public:
  CairoFontFaces() = default;
  ~CairoFontFaces();
  CairoFontFaces(const CairoFontFaces&) = delete;
  CairoFontFaces& operator=(const CairoFontFaces&) = delete;

  _cairo_font_face* face(const std::string& file, int index);

 private:
  struct Entry {
    std::string file;
    int index;
    _cairo_font_face* face;
  };
  std::vector<Entry> faces_;
};

// UTF-8 text in the context's source, `size` device units to the em, its baseline starting
// at the device point (x, y) and running towards (tx, ty); the glyphs stand upright on it.
// The context's path and state are left as they were.
void showText(_cairo* cr, _cairo_font_face* face, std::string_view utf8, double size, double x,
              double y, double tx, double ty);

}  // namespace miralt::detail
