#pragma once
// The one interface through which everything that draws reaches the chosen output.
// MIRINI makes one Device through the table of outputs (outputs.h); what an output can do
// is asked of its descriptor or of its Device, never of its device code.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "device/symbol_shapes.h"

namespace miralt::detail {

class RasterBuffer;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// What the ending of an output did with its plot file.
struct Ending {
  bool written = false;  // a whole plot file was written
  std::string failure;   // why the plot file is not whole; empty when nothing failed

  // The ending of a file whose stream closed with `failure` (empty: written whole).
  static Ending ofFile(std::string failure) {
    const bool whole = failure.empty();
    return {whole, std::move(failure)};
  }
};

// Where an output takes the fonts of real text from.
enum class FontSource {
  Strokes,    // none: text is drawn with the stroke fonts
  System,     // any font that fontconfig finds, by its family
  PostScript  // the standard PostScript fonts (and Symbol)
};

// A font as the outputs name it.
struct TextFont {
  std::string family;      // fontconfig's family name
  std::string file;        // the file it was measured from, and its face index there
  int index = 0;
  std::string postscript;  // standard PostScript font name (FontSource::PostScript)
  bool symbol = false;     // the Symbol font: characters in its own encoding
  bool bold = false, italic = false;  // the face's style within its family
};

// One run of real text in one font and size, in the current colour: UTF-8 characters from
// the start of the baseline (x, y) in plot coordinates, in the direction angle (degrees
// counter-clockwise); size is the font's em in plot units.
struct TextRun {
  std::string_view utf8;
  const TextFont* font;
  float x, y, size, angle;
};

class Device {
 public:
  virtual ~Device() = default;

  // Start-up of this output kind (file header, window, buffer). False when the output
  // cannot be prepared; MIRINI then falls back to level 0.
  virtual bool start() = 0;

  // One point in plot coordinates with a pen code (2 draw, 3 move, 999 finish the pending
  // path; the file writers know further codes). The device applies its own scaling.
  virtual void draw(float x, float y, int pen) = 0;

  // A polyline in plot coordinates (x and y of equal length): a move to its first point
  // and draws to the others, or, when it continues the path drawn last, draws to all of
  // them. Outputs that write whole paths take it at once; the rest get it point by point.
  virtual void polyline(std::span<const float> x, std::span<const float> y, bool continues) {
    for (std::size_t i = 0; i < x.size(); ++i) draw(x[i], y[i], i == 0 && !continues ? 3 : 2);
  }

  // A colour change: the colour value as given to QQSCLR, its colour-table index (or -1
  // for an explicit colour) and its red, green and blue parts.
  virtual void colour(int value, int index, Rgb rgb) = 0;

  // SHWVLT: the colour table (256 entries 0x00RRGGBB) for indexed screens and rasters.
  virtual void colourTable(const int* /*table*/, int /*n*/) {}

  // LINWID's action on this output; most outputs leave wide lines to the software strokes.
  virtual void lineWidth(int /*width*/) {}
  // True when this output draws the width of the last LINWID itself, so the software
  // strokes leave the outlines out.
  virtual bool drawsWidth() const { return false; }

  // DBOX fast path: an axis-parallel rectangle in plot coordinates filled in a colour;
  // DBOX passes only positive sizes.
  // False when the output has none and the caller must fill with lines.
  virtual bool fillBox(int /*x*/, int /*y*/, int /*w*/, int /*h*/, int /*value*/, Rgb /*rgb*/) {
    return false;
  }

  // DAREAF fast path for the solid pattern: a closed polygon in plot coordinates, n >= 3.
  virtual bool fillPolygon(const float* /*x*/, const float* /*y*/, int /*n*/) { return false; }

  // DSYMBL fast path: a marker symbol centred at (x, y) in plot coordinates, `half` plot
  // units from its centre to its edges, solid and one pixel wide in the current colour,
  // clipped by the device's clipping rectangle. False when it must be drawn with lines.
  virtual bool symbol(std::span<const SymbolPart> /*parts*/, float /*x*/, float /*y*/,
                      float /*half*/) {
    return false;
  }

  // IMGFIN on PDF: w x h pixels (R, G, B bytes, rows from the top) over the plot rectangle
  // (x, y, width, height); with maskWhite white pixels stay transparent.
  virtual void image(const std::uint8_t* /*rgb*/, int /*w*/, int /*h*/, float /*x*/, float /*y*/,
                     float /*width*/, float /*height*/, bool /*maskWhite*/) {}

  // The fonts of real text on this output; Strokes when it holds no text.
  virtual FontSource fontSource() const { return FontSource::Strokes; }

  // One run of real text. False when the output cannot hold it: the run is then stroked.
  virtual bool text(const TextRun& /*run*/) { return false; }

  // Hardware clipping to a rectangle in plot coordinates (QQHWCLP); on false, removed.
  virtual void clip(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, bool /*on*/) {}

  virtual void erase() {}  // ERASE on this output
  virtual void flush() {}  // SENDBF
  virtual void newPage() {}  // QQWNPG

  // MIRFIN's ending of this output: whether a plot file was written, or why it failed.
  virtual Ending finish() = 0;

  // The pixel buffer behind screen and raster outputs, for the image routines.
  virtual RasterBuffer* raster() { return nullptr; }
  // Whether everything that drawing can still reach holds the current colour exactly, so
  // that more drawing in it changes nothing.
  virtual bool paintedWhole() const { return false; }
};

}  // namespace miralt::detail
