#pragma once
// The pixel buffer behind the screen window and the raster outputs: indexed (one byte per
// pixel, shown through a 256-entry colour table), true colour (three bytes R, G, B) or
// smooth (one 32-bit word per pixel, premultiplied alpha, red, green, blue: the layout of a
// cairo ARGB32 image surface, which the smooth painter draws into).
// An indexed buffer becomes true colour at the first explicit colour that no table entry
// shows exactly, so every colour drawn is kept; it still keeps each pixel's table index
// (the nearest entry for explicit colours), so index reads stay exact. From then on a
// change of the table no longer recolours the pixels already drawn.
// Operations keep the device library's names. Colour values are those of the drawing
// code: a table index, or an explicit colour 0x01BBGGRR.
// Pixel (0, 0) is the upper left corner; x grows to the right, y downwards.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace miralt::detail {

class RasterBuffer {
 public:
  // qqvini: a buffer of width x height pixels with depth 8 (indexed), 24 (true colour) or
  // 32 (smooth), cleared to index 0. status 1 and no buffer when the pixels cannot be
  // allocated or would take more than half the machine's memory.
  static std::unique_ptr<RasterBuffer> qqvini(int width, int height, int depth, int& status);

  int width() const { return width_; }
  int height() const { return height_; }
  bool trueColour() const { return !rgb_.empty() || smooth(); }
  bool smooth() const { return !argb_.empty(); }
  // Smooth buffers only: the words of the pixels, rows from the top, width words a row.
  std::uint32_t* argb() { return argb_.data(); }
  // Smooth buffers only: a clear (qqvers) leaves every pixel transparent instead of the
  // page colour; pixels read as if laid on the page colour.
  void makePageTransparent() { transparent_ = true; }
  bool transparentPage() const { return transparent_; }

  // Until the caller's colour table arrives, index 0 shows the page: black, or white
  // when reversed. Gives the buffer a grey ramp of that kind and clears it.
  void givePageColour(bool reversed);
  // qqvvlt: colour table of n entries 0x00RRGGBB (at most 256); the rest stays.
  void qqvvlt(const int* table, int n);
  // qqvclr: current colour for lines and polygons.
  void qqvclr(int value);
  // Lines drawn with a square pen of n pixels (1 by default), centred on the line: a finer
  // buffer of the same page draws its lines as wide as a coarser one does.
  void setPen(int n) { pen_ = n < 1 ? 1 : n; }
  // qqvlin: line from (x1, y1) to (x2, y2), both end pixels included.
  void qqvlin(int x1, int y1, int x2, int y2);
  // qqvdrw: pen 3 moves to (x, y), pen 2 draws a line there from the previous point (the
  // origin at first); other pens are ignored.
  void qqvdrw(int x, int y, int pen);
  // qqvhln: the pixels x1 to x2 of row y in the current colour.
  void qqvhln(int x1, int x2, int y) { span(y, x1, x2, current_); }
  // qqvpol: filled closed polygon (even-odd rule), its outline included.
  void qqvpol(const int* x, const int* y, int n);
  // qqvfll: the w x h pixels from (x, y) filled in the colour value; the current colour stays.
  void qqvfll(int x, int y, int w, int h, int value);
  // qqvers: the whole buffer cleared to index 0 (the page colour), clip ignored.
  void qqvers();
  // qqvclp: drawing limited to the pixels from (x1, y1) to (x2, y2); off: whole buffer.
  void qqvclp(int x1, int y1, int x2, int y2, bool on);
  // Whether every pixel within the clipping holds the current colour on an exact buffer:
  // drawing more in that colour changes nothing then.
  bool clipFilled() const;

  // Exact pixel access for the image routines. Positions outside the buffer are ignored
  // (reads give 0). With trueColourFlag 0 a pixel reads as its table index (the nearest
  // entry for a pixel of an explicit colour); with 1 as the explicit colour 0x01BBGGRR. Writes take
  // any colour value and ignore the clip.
  int qqvrpx(int x, int y, int trueColourFlag) const;
  void qqvwpx(int x, int y, int value);
  // qqvrdr: the w x h pixels from (x, y) into out, row by row: one index byte per pixel,
  // or three bytes R, G, B with trueColourFlag 1. False when the rectangle leaves the buffer.
  bool qqvrdr(std::uint8_t* out, int x, int y, int w, int h, int trueColourFlag) const;
  // qqvrow: n pixels of row y from x, in the layout of qqvrdr.
  bool qqvrow(const std::uint8_t* in, int x, int y, int n, int trueColourFlag);
  // qqvcrp: bounding box of the pixels drawn since the last clear; false when none.
  bool qqvcrp(int& x, int& y, int& w, int& h) const;

  // For the file writers and the window: row y of an indexed buffer as table indices.
  const std::array<std::uint32_t, 256>& table() const { return table_; }
  const std::uint8_t* indexRow(int y) const {
    return indices_.data() + static_cast<std::size_t>(y) * width_;
  }
  int bytesPerPixel() const { return trueColour() ? 3 : 1; }
  // Row y as R, G, B bytes (3·width bytes); smooth pixels as laid on the page colour.
  void rowRgb(int y, std::uint8_t* out) const;
  // Row y as R, G, B, A bytes (4·width bytes), the colour not premultiplied.
  void rowRgba(int y, std::uint8_t* out) const;

 private:
  struct Colour {
    std::uint8_t index = 0, r = 0, g = 0, b = 0;
  };
  RasterBuffer(int width, int height);
  // The colour to draw for a value; an explicit colour the indexed buffer cannot show
  // turns it into true colour first.
  Colour take(int value);
  Colour resolve(int value) const;
  int nearestIndex(int r, int g, int b) const;
  bool hasIndices() const { return !indices_.empty(); }
  int indexAt(std::size_t i) const;                  // pixel i as a table index
  void rgbAt(std::size_t i, std::uint8_t* out) const;  // pixel i as R, G, B
  // Adds the true-colour pixels, each its table colour; false when memory is short.
  bool becomeTrueColour();
  static std::uint32_t word(Colour c) {
    return 0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
  }
  void put(int x, int y, Colour c) {
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (hasIndices()) indices_[i] = c.index;
    if (!rgb_.empty()) rgb_[3 * i] = c.r, rgb_[3 * i + 1] = c.g, rgb_[3 * i + 2] = c.b;
    if (smooth()) argb_[i] = word(c);
  }
  void span(int y, int x1, int x2, Colour c);  // clipped horizontal run
  // The pen's squares along the line's pixels, clipped: one run a row.
  void wideLine(int x1, int y1, int x2, int y2);
  void mark(int x1, int y1, int x2, int y2);   // extends the drawn box

  int width_, height_;
  // Table indices (buffers made indexed) and R, G, B bytes (true colour); at least one,
  // or else the words of a smooth buffer.
  std::vector<std::uint8_t> indices_, rgb_;
  std::vector<std::uint32_t> argb_;
  bool transparent_ = false;
  Colour page_;  // what the last clear gave every pixel, beneath the smooth ones
  std::array<std::uint32_t, 256> table_{};
  int tableCount_ = 256;
  Colour current_;
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = 0, clipY2_ = 0;
  int boxX1_ = 0, boxY1_ = 0, boxX2_ = -1, boxY2_ = -1;
  int penX_ = 0, penY_ = 0;
  int pen_ = 1;
  std::vector<double> crossings_;  // scratch of qqvpol
  std::vector<int> pathX_, pathY_;  // scratch of wideLine
};

}  // namespace miralt::detail
