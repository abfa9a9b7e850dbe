// Specimen sheets of the stroke fonts: every glyph of every alphabet of one family, in
// rows of 36 cells, with a line of running text at the foot.
// Usage: font_specimen [default|complex] [FORMAT] [FILE] [RASTER_MODE]
// (defaults: complex PNG; RASTER_MODE "EXACT" or "SMOOTH" goes to RASMOD)
#include <algorithm>
#include <string>
#include <string_view>

#include "core/state.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "text/stroke_font.h"
#include "text/text_engine.h"

namespace {

using namespace miralt;
namespace d = miralt::detail;

constexpr int kColumns = 36;
constexpr int kCell = 72;
constexpr int kLeft = 90;
constexpr int kGlyphHeight = 36;

// Walks the strokes of one glyph of alphabet a: f(first point, count, dx, dy) per stroke.
template <class F>
void forStrokes(int alphabet, int code, F f) {
  d::state().text.font.selected = 0;
  d::SALFPA(alphabet);
  const int p = d::glyphRecord(code);
  if (p != 0) d::forEachStroke(p, d::indexWord(p), 0.5f, f);
}

// Highest and lowest point of the glyphs of codes lo to hi, in plot points at this height.
void verticalExtent(int alphabet, int lo, int hi, float& top, float& bottom) {
  top = bottom = 0.f;
  for (int code = lo; code <= hi; ++code)
    forStrokes(alphabet, code, [&](int first, int count, float, float dy) {
      for (int i = 0; i < count; ++i) {
        const float y = (static_cast<float>(d::pointY(first + i)) + dy) * d::state().text.sy;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
    });
}

// One glyph of alphabet a with its lower left corner on the baseline at (x, y).
void drawGlyph(int alphabet, int code, float x, float y) {
  forStrokes(alphabet, code, [&](int first, int count, float dx, float dy) {
    d::TextState& t = d::state().text;
    t.penX = x;
    t.penY = y;
    d::ALFCON(first, count, dx, dy, t.sx, t.sy);
  });
  d::QQSTRK();
}

// The alphabet's name, then its glyphs in rows as high as their tallest glyph needs.
int drawAlphabet(int alphabet, std::string_view name, int y) {
  const int last = d::state().text.font.alphabets[alphabet - 1].positions + 31;
  HEIGHT(24);
  MESSAG(std::string(name) + "  (codes 33 to " + std::to_string(last) + ")", kLeft, y);
  y += 40;
  HEIGHT(kGlyphHeight);
  for (int lo = 33; lo <= last; lo += kColumns) {
    const int hi = std::min(last, lo + kColumns - 1);
    float top = 0.f, bottom = 0.f;
    verticalExtent(alphabet, lo, hi, top, bottom);
    const float baseline = static_cast<float>(y) + top + 4.f;
    for (int code = lo; code <= hi; ++code)
      drawGlyph(alphabet, code, static_cast<float>(kLeft + (code - lo) * kCell), baseline);
    y = static_cast<int>(baseline - bottom) + 8;
  }
  return y + 10;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string family = argc > 1 ? argv[1] : "complex";
  if (argc > 4) RASMOD(argv[4]);
  METAFL(argc > 2 ? argv[2] : "PNG");
  SETFIL(argc > 3 ? argv[3] : "font_specimen_" + family + ".png");
  // A raster large enough to judge the strokes: about 0.8 pixels per plot unit.
  PIXSIZ(2400, 1697);
  MIRINI();
  if (family == "complex") COMPLX();
  const char* names[] = {"Standard", "Greek", "Mathematical symbols", "Italic", "Script",
                         "Cyrillic"};
  int y = 30;
  for (int a = 1; a <= 6; ++a) {
    if (family == "default" && a == 4) continue;  // alphabet 1 once more
    y = drawAlphabet(a, names[a - 1], y);
  }
  HEIGHT(36);
  MESSAG("Sphinx of black quartz, judge my vow: 0123456789 \x7F\x80\x81\x82\x83\x84\x85", kLeft,
         y + 10);
  MIRFIN();
  return 0;
}
