#pragma once
// Real text drawn with cairo, shared by the PDF document and the pixel pages: the cairo
// faces of the font files the text uses, and runs of text set on a baseline.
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

// Where a run of text goes: `size` device units to the em, its baseline starting at the
// device point (x, y) and running towards (tx, ty); the glyphs stand upright on it.
struct TextPlace {
  double size, x, y, tx, ty;
};

// UTF-8 text in the context's source. The context's state is left as it was, its path empty.
void showText(_cairo* cr, _cairo_font_face* face, std::string_view utf8, const TextPlace& at);

// Pixels y, x1 to x2 (both included) of a row.
struct PixelSpan {
  int y, x1, x2;
};

// The pixels of a width x height page that the text covers when it is set without
// antialiasing (in pixels, the centre of pixel (i, j) at (i + 0.5, j + 0.5)), as spans.
void textSpans(_cairo_font_face* face, std::string_view utf8, const TextPlace& at, int width,
               int height, std::vector<PixelSpan>& spans);

}  // namespace miralt::detail
