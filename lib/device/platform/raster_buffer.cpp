/*
 * Keeps the pixels in up to three stores (table indices, R, G, B bytes, premultiplied ARGB words)
 * and draws into them clipped. Every drawing path ends in span or put, which write the same colour
 * into each store present, and most of them also call mark to grow the box that qqvcrp reports.
 * Colour values go through resolve, a pure lookup, or take, which may first turn an indexed buffer
 * into true colour. qqvini builds the buffer and clears it; the clip starts as the whole buffer.
 * qqvwpx and qqvrow write through put inside the buffer but outside the clip.
 */
#include "device/platform/raster_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include <unistd.h>

namespace miralt::detail {

namespace {

// Half the machine's memory: a larger page would not fail with bad_alloc but have the
// system end the program while the pages are cleared. Four bytes a pixel, because an
// indexed page may gain a true-colour layer later.
bool fitsInMemory(std::size_t pixels) {
  // The limit is the physical bytes / 2 / 4 bytes a pixel, so pages / 8 * pageSize pixels; 8 GiB
  // allows 1 Gi pixels. When sysconf gives no answer the allocation is simply attempted.
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return true;
  return pixels <= static_cast<std::size_t>(pages) / 8 * static_cast<std::size_t>(pageSize);
}

// Only a top byte of exactly 1 (0x01BBGGRR) is explicit; a negative value has top byte 0xFF and is
// read as a table index.
bool isExplicit(int value) { return (static_cast<unsigned>(value) >> 24) == 1; }

// Cuts the segment to the rectangle in reals (Liang-Barsky); false when nothing is left.
bool cutSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                double xmax, double ymax) {
  // The segment is P(t) = (x1, y1) + t·(dx, dy); entering edges (p < 0) raise t0 and leaving edges
  // lower t1. Example: x from -10 to 10 against 0..5 gives t0 = 0.5, t1 = 0.75, so x from 0 to 5.
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: entirely outside it (q < 0) or never limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // The new start goes into temporaries because the new end is still computed from the old x1, y1.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 = ax, y1 = ay;
  return true;
}

}  // namespace

// Entry i is grey i, i.e. 0x00iiiiii.
RasterBuffer::RasterBuffer(int width, int height) : width_(width), height_(height) {
  // A grey ramp until the caller gives its table.
  for (int i = 0; i < 256; ++i) table_[i] = static_cast<std::uint32_t>(i) * 0x010101u;
  // The clip covers the whole buffer until qqvclp narrows it.
  clipX2_ = width - 1, clipY2_ = height - 1;
}

std::unique_ptr<RasterBuffer> RasterBuffer::qqvini(int width, int height, int depth,
                                                   int& status) {
  // Preset to failure so that every early return reports it.
  status = 1;
  // Any depth other than 32 or 24 is taken as indexed, one byte a pixel.
  const std::size_t bytes = depth == 32 ? 4 : depth == 24 ? 3 : 1;
  // Checks width·height·bytes against the size_t range before anything multiplies them.
  if (width <= 0 || height <= 0 ||
      static_cast<std::size_t>(width) >
          std::numeric_limits<std::size_t>::max() / bytes / static_cast<std::size_t>(height))
    return nullptr;
  if (!fitsInMemory(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
    return nullptr;
  std::unique_ptr<RasterBuffer> buffer(new (std::nothrow) RasterBuffer(width, height));
  if (!buffer) return nullptr;
  try {
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (depth == 32) {
      // A smooth buffer has only the words; the other depths fill exactly one of the byte vectors.
      buffer->argb_.assign(pixels, 0);
    } else {
      (depth == 24 ? buffer->rgb_ : buffer->indices_).assign(pixels * bytes, 0);
    }
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const std::length_error&) {
    return nullptr;
  }
  // The zeroed stores are not enough: the clear sets page_, opaque words for a smooth buffer and
  // an empty drawn box.
  buffer->qqvers();
  status = 0;
  return buffer;
}

// Reversed makes index 0 white (255) and index 255 black.
void RasterBuffer::givePageColour(bool reversed) {
  for (int i = 0; i < 256; ++i)
    table_[i] = static_cast<std::uint32_t>(reversed ? 255 - i : i) * 0x010101u;
  tableCount_ = 256;
  qqvers();
}

void RasterBuffer::qqvvlt(const int* table, int n) {
  // At most 256 entries are read; n = 0 leaves table and count as they were. Masking the top byte
  // lets take compare entries with r << 16 | g << 8 | b.
  n = std::clamp(n, 0, 256);
  for (int i = 0; i < n; ++i) table_[i] = static_cast<std::uint32_t>(table[i]) & 0xFFFFFFu;
  if (n > 0) tableCount_ = n;
}

// Sum of absolute RGB differences over the first tableCount_ entries; strict < keeps the lowest
// index on ties and an exact match stops the search. Example on the grey ramp: (10, 20, 30) gives
// 20 at entry 20 and 21 at entries 19 and 21, so 20.
int RasterBuffer::nearestIndex(int r, int g, int b) const {
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < tableCount_ && bestDistance > 0; ++i) {
    const std::uint32_t e = table_[i];
    const int d = std::abs(static_cast<int>(e >> 16 & 0xFF) - r) +
                  std::abs(static_cast<int>(e >> 8 & 0xFF) - g) +
                  std::abs(static_cast<int>(e & 0xFF) - b);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

RasterBuffer::Colour RasterBuffer::resolve(int value) const {
  Colour c;
  if (isExplicit(value)) {
    // Red is the low byte, blue the third, as in 0x01BBGGRR.
    c.r = value & 0xFF, c.g = value >> 8 & 0xFF, c.b = value >> 16 & 0xFF;
    // Without indices the index stays 0.
    if (hasIndices()) c.index = static_cast<std::uint8_t>(nearestIndex(c.r, c.g, c.b));
  } else {
    // Wraps any int into 0..255: 300 gives 44, -1 gives 255.
    c.index = static_cast<std::uint8_t>(((value % 256) + 256) % 256);
    const std::uint32_t e = table_[c.index];
    c.r = e >> 16 & 0xFF, c.g = e >> 8 & 0xFF, c.b = e & 0xFF;
  }
  return c;
}

RasterBuffer::Colour RasterBuffer::take(int value) {
  const Colour c = resolve(value);
  // Converts only when the nearest entry does not show the colour exactly; a true-colour or smooth
  // buffer never converts.
  if (isExplicit(value) && !trueColour() &&
      table_[c.index] != (static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b)) {
    becomeTrueColour();  // without the memory for it, the nearest entry has to do
  }
  return c;
}

bool RasterBuffer::becomeTrueColour() {
  try {
    // Keeps the indices: afterwards put writes both stores, so index reads stay exact.
    rgb_.resize(indices_.size() * 3);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::uint8_t* p = rgb_.data();
  // Each pixel gets its current table colour, so the picture looks the same after the change.
  for (std::uint8_t index : indices_) {
    const std::uint32_t e = table_[index];
    *p++ = e >> 16 & 0xFF, *p++ = e >> 8 & 0xFF, *p++ = e & 0xFF;
  }
  return true;
}

void RasterBuffer::qqvclr(int value) { current_ = take(value); }

void RasterBuffer::mark(int x1, int y1, int x2, int y2) {
  // boxX2_ < boxX1_ marks an empty box (as qqvers leaves it), which the first call replaces.
  if (boxX2_ < boxX1_) {
    boxX1_ = x1, boxY1_ = y1, boxX2_ = x2, boxY2_ = y2;
    return;
  }
  boxX1_ = std::min(boxX1_, x1), boxY1_ = std::min(boxY1_, y1);
  boxX2_ = std::max(boxX2_, x2), boxY2_ = std::max(boxY2_, y2);
}

void RasterBuffer::span(int y, int x1, int x2, Colour c) {
  // Example with clip 0..99: span(5, -10, 20) writes the 21 pixels 0 to 20 of row 5.
  if (y < clipY1_ || y > clipY2_) return;
  x1 = std::max(x1, clipX1_), x2 = std::min(x2, clipX2_);
  if (x1 > x2) return;
  const std::size_t first = static_cast<std::size_t>(y) * width_ + x1;
  if (hasIndices()) std::fill_n(indices_.begin() + first, x2 - x1 + 1, c.index);
  if (!rgb_.empty()) {
    std::uint8_t* p = rgb_.data() + 3 * first;
    for (int x = x1; x <= x2; ++x, p += 3) p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  if (smooth()) std::fill_n(argb_.begin() + first, x2 - x1 + 1, word(c));
  mark(x1, y, x2, y);
}

namespace {

// Visits the pixels of the line from (x1, y1) to (x2, y2) in order (Bresenham).
template <class Visit>
void linePixels(int x1, int y1, int x2, int y2, Visit visit) {
  // Error-term Bresenham with dy negative: visits both ends, max(|dx|, |dy|) + 1 pixels, and a
  // single pixel when the ends coincide.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    visit(x, y);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

}  // namespace

void RasterBuffer::wideLine(int x1, int y1, int x2, int y2) {
  // The line's pixels in order of rising y; x is monotone along them too.
  pathX_.clear(), pathY_.clear();
  // linePixels visits at least one pixel, so front and back below are always valid.
  linePixels(x1, y1, x2, y2, [this](int x, int y) { pathX_.push_back(x), pathY_.push_back(y); });
  if (y2 < y1) {
    std::reverse(pathX_.begin(), pathX_.end());
    std::reverse(pathY_.begin(), pathY_.end());
  }
  // A row meets the squares of the pixels from `first` to `last`: consecutive ones, each
  // at most a column from the one before, so their union there is one run.
  const int half = pen_ / 2, n = static_cast<int>(pathY_.size());
  const int rowFirst = std::max(pathY_.front() - half, clipY1_);
  const int rowLast = std::min(pathY_.back() - half + pen_ - 1, clipY2_);
  int first = 0, last = -1;
  for (int row = rowFirst; row <= rowLast; ++row) {
    while (first < n && pathY_[first] - half + pen_ - 1 < row) ++first;
    while (last + 1 < n && pathY_[last + 1] - half <= row) ++last;
    if (first > last) continue;
    // Example: path (0,0), (1,1), (2,2) with pen 3; row 0 meets pixels 0 and 1, giving the span
    // -1..2 before clipping.
    const auto [left, right] = std::minmax(pathX_[first], pathX_[last]);
    span(row, left - half, right - half + pen_ - 1, current_);
  }
}

void RasterBuffer::qqvlin(int x1, int y1, int x2, int y2) {
  // A wide pen reaches past the clipped-away centre line; long, so that ends near the
  // limits of int do not overflow.
  const long long reachOut = pen_ / 2;
  // With pen 1 reachOut is 0, so a single point that passes this test lies inside the clip, which
  // the direct put below relies on.
  if (std::max(x1, x2) + reachOut < clipX1_ || std::min(x1, x2) - reachOut > clipX2_ ||
      std::max(y1, y2) + reachOut < clipY1_ || std::min(y1, y2) - reachOut > clipY2_)
    return;
  if (x1 == x2 && y1 == y2 && pen_ == 1) {  // dense curves hit the same pixel again and again
    put(x1, y1, current_);
    mark(x1, y1, x1, y1);
    return;
  }
  // A segment reaching far beyond the buffer is cut first, so its cost stays with the
  // pixels it can touch.
  const long long reach = 4LL * (width_ + height_);
  if (std::llabs(static_cast<long long>(x2) - x1) > reach ||
      std::llabs(static_cast<long long>(y2) - y1) > reach) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    // The cut rectangle is the clip widened by one pixel on each side.
    if (!cutSegment(ax, ay, bx, by, clipX1_ - 1.0, clipY1_ - 1.0, clipX2_ + 1.0, clipY2_ + 1.0))
      return;
    x1 = static_cast<int>(std::lround(ax)), y1 = static_cast<int>(std::lround(ay));
    x2 = static_cast<int>(std::lround(bx)), y2 = static_cast<int>(std::lround(by));
  }
  if (pen_ > 1) return wideLine(x1, y1, x2, y2);
  // maxX stays -1 when no pixel landed in the clip: the box test above can pass while a diagonal
  // misses a clip corner.
  int minX = std::numeric_limits<int>::max(), minY = minX, maxX = -1, maxY = -1;
  linePixels(x1, y1, x2, y2, [&](int x, int y) {
    if (x < clipX1_ || x > clipX2_ || y < clipY1_ || y > clipY2_) return;
    put(x, y, current_);
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  });
  if (maxX >= 0) mark(minX, minY, maxX, maxY);
}

void RasterBuffer::qqvdrw(int x, int y, int pen) {
  // Pen 2 and pen 3 both move the remembered point; any other pen leaves it.
  if (pen != 2 && pen != 3) return;
  if (pen == 2) qqvlin(penX_, penY_, x, y);
  penX_ = x, penY_ = y;
}

void RasterBuffer::qqvpol(const int* x, const int* y, int n) {
  if (n < 1) return;
  const auto [ymin, ymax] = std::minmax_element(y, y + n);
  const int rowFirst = std::max(*ymin, clipY1_), rowLast = std::min(*ymax, clipY2_);
  // Interior: pixel centres on integer positions, crossings counted with half-open edges.
  for (int row = rowFirst; row <= rowLast; ++row) {
    crossings_.clear();
    for (int i = 0, j = n - 1; i < n; j = i++) {
      // Edges are half-open in y, so a vertex shared by two edges counts once and horizontal edges
      // never count.
      const int ya = y[j], yb = y[i];
      if ((ya <= row && row < yb) || (yb <= row && row < ya)) {
        // In double: differences of far corners do not fit an int.
        const double xa = x[j];
        const double from = static_cast<double>(row) - ya, across = static_cast<double>(yb) - ya;
        crossings_.push_back(xa + from * (x[i] - xa) / across);
      }
    }
    std::sort(crossings_.begin(), crossings_.end());
    // Sorted crossings pair up into inside runs (even-odd); pixels with centres from ceil(a) to
    // floor(b) are filled. Example: square 0..10 gives row 5 the run 0..10 and row 10 no crossing
    // at all; the outline then draws row 10.
    for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
      const double a = std::ceil(crossings_[k]), b = std::floor(crossings_[k + 1]);
      // Clamped to the clip while still double, so a far crossing is never cast to an out-of-range
      // int.
      if (a > b || b < clipX1_ || a > clipX2_) continue;
      span(row, static_cast<int>(std::max(a, static_cast<double>(clipX1_))),
           static_cast<int>(std::min(b, static_cast<double>(clipX2_))), current_);
    }
  }
  // The outline, so a filled polygon covers the pixels its border lines would.
  for (int i = 0, j = n - 1; i < n; j = i++) qqvlin(x[j], y[j], x[i], y[i]);
}

void RasterBuffer::qqvfll(int x, int y, int w, int h, int value) {
  if (w <= 0 || h <= 0) return;
  // take, not qqvclr: the colour may convert the buffer but leaves current_ as it was.
  const Colour c = take(value);
  const int y1 = std::max(y, clipY1_);
  // In long long, so y + h - 1 cannot overflow; the left and top edges are clipped by span and y1.
  const long long y2 = std::min(static_cast<long long>(y) + h - 1, static_cast<long long>(clipY2_));
  const long long x2 = std::min(static_cast<long long>(x) + w - 1, static_cast<long long>(clipX2_));
  for (int row = y1; row <= y2; ++row) span(row, x, static_cast<int>(x2), c);
}

void RasterBuffer::qqvers() {
  // resolve, not take: index 0 always comes from the table and never converts the buffer.
  const Colour c = resolve(0);
  page_ = c;
  std::fill(indices_.begin(), indices_.end(), c.index);
  for (std::size_t i = 0; i < rgb_.size(); i += 3) rgb_[i] = c.r, rgb_[i + 1] = c.g, rgb_[i + 2] = c.b;
  // Transparent words are all zero, so rgbAt reads them as page_.
  std::fill(argb_.begin(), argb_.end(), transparent_ ? 0u : word(c));
  boxX1_ = 0, boxY1_ = 0, boxX2_ = -1, boxY2_ = -1;
}

void RasterBuffer::qqvclp(int x1, int y1, int x2, int y2, bool on) {
  if (!on) {
    // Off restores the whole buffer; the corners given are ignored.
    clipX1_ = 0, clipY1_ = 0, clipX2_ = width_ - 1, clipY2_ = height_ - 1;
    return;
  }
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A rectangle wholly outside the buffer leaves clipX1_ > clipX2_ or clipY1_ > clipY2_, and span
  // then draws nothing.
  clipX1_ = std::max(x1, 0), clipY1_ = std::max(y1, 0);
  clipX2_ = std::min(x2, width_ - 1), clipY2_ = std::min(y2, height_ - 1);
}

bool RasterBuffer::clipFilled() const {
  // A smooth buffer always answers false; an empty clip answers true.
  if (smooth()) return false;
  for (int y = clipY1_; y <= clipY2_ && clipX1_ <= clipX2_; ++y) {
    const std::size_t first = static_cast<std::size_t>(y) * width_ + clipX1_;
    const std::size_t last = first + static_cast<std::size_t>(clipX2_ - clipX1_);
    for (std::size_t i = first; hasIndices() && i <= last; ++i)
      if (indices_[i] != current_.index) return false;
    for (std::size_t i = first; !rgb_.empty() && i <= last; ++i) {
      const std::uint8_t* p = &rgb_[3 * i];
      if (p[0] != current_.r || p[1] != current_.g || p[2] != current_.b) return false;
    }
  }
  return true;
}

int RasterBuffer::indexAt(std::size_t i) const {
  if (hasIndices()) return indices_[i];
  std::uint8_t c[3];
  rgbAt(i, c);
  // A buffer without indices reads as the nearest table entry.
  return nearestIndex(c[0], c[1], c[2]);
}

void RasterBuffer::rgbAt(std::size_t i, std::uint8_t* out) const {
  // Smooth words come first, then RGB bytes, then the table. Example: word 0x80400000 on a white
  // page gives red 64 + (255·127 + 127) / 255 = 191.
  if (smooth()) {
    // Premultiplied: what is left of full coverage shows the page beneath.
    const std::uint32_t p = argb_[i];
    const unsigned rest = 255 - (p >> 24);
    out[0] = static_cast<std::uint8_t>((p >> 16 & 0xFF) + (page_.r * rest + 127) / 255);
    out[1] = static_cast<std::uint8_t>((p >> 8 & 0xFF) + (page_.g * rest + 127) / 255);
    out[2] = static_cast<std::uint8_t>((p & 0xFF) + (page_.b * rest + 127) / 255);
    return;
  }
  if (!rgb_.empty()) {
    out[0] = rgb_[3 * i], out[1] = rgb_[3 * i + 1], out[2] = rgb_[3 * i + 2];
    return;
  }
  const std::uint32_t e = table_[indices_[i]];
  out[0] = e >> 16 & 0xFF, out[1] = e >> 8 & 0xFF, out[2] = e & 0xFF;
}

int RasterBuffer::qqvrpx(int x, int y, int trueColourFlag) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
  if (!trueColourFlag) return indexAt(i);
  std::uint8_t c[3];
  rgbAt(i, c);
  // Repacked as 0x01BBGGRR, so it can be written back through qqvwpx.
  return 0x01000000 | c[2] << 16 | c[1] << 8 | c[0];
}

void RasterBuffer::qqvwpx(int x, int y, int value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  put(x, y, take(value));
  mark(x, y, x, y);
}

bool RasterBuffer::qqvrdr(std::uint8_t* out, int x, int y, int w, int h,
                          int trueColourFlag) const {
  // Written as x > width_ - w so that x + w is never formed and cannot overflow.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > width_ - w || y > height_ - h) return false;
  for (int row = y; row < y + h; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * width_ + x;
    for (std::size_t i = first; i < first + w; ++i) {
      if (trueColourFlag) {
        rgbAt(i, out);
        out += 3;
      } else {
        *out++ = static_cast<std::uint8_t>(indexAt(i));
      }
    }
  }
  return true;
}

bool RasterBuffer::qqvrow(const std::uint8_t* in, int x, int y, int n, int trueColourFlag) {
  // Positions are checked against the buffer only; the clip does not apply to these writes.
  if (x < 0 || y < 0 || n < 0 || y >= height_ || x > width_ - n) return false;
  Colour c;
  int previous = -1;  // no colour value is negative: runs of one colour are resolved once
  for (int i = 0; i < n; ++i) {
    const int value = trueColourFlag ? 0x01000000 | in[2] << 16 | in[1] << 8 | in[0] : in[0];
    in += trueColourFlag ? 3 : 1;
    // take can convert the buffer mid-row; earlier pixels are carried over by the conversion,
    // later ones are then written to both stores.
    if (value != previous) c = take(value), previous = value;
    put(x + i, y, c);
  }
  if (n > 0) mark(x, y, x + n - 1, y);
  return true;
}

bool RasterBuffer::qqvcrp(int& x, int& y, int& w, int& h) const {
  if (boxX2_ < boxX1_) return false;
  // The box is inclusive, so a single marked pixel gives w = h = 1.
  x = boxX1_, y = boxY1_, w = boxX2_ - boxX1_ + 1, h = boxY2_ - boxY1_ + 1;
  return true;
}

void RasterBuffer::rowRgb(int y, std::uint8_t* out) const {
  const std::size_t first = static_cast<std::size_t>(y) * width_;
  // Only an RGB store can be copied as it is; smooth and indexed rows go through rgbAt.
  if (!rgb_.empty()) {
    std::copy_n(rgb_.begin() + 3 * first, 3 * static_cast<std::size_t>(width_), out);
    return;
  }
  for (std::size_t i = first; i < first + width_; ++i, out += 3) rgbAt(i, out);
}

void RasterBuffer::rowRgba(int y, std::uint8_t* out) const {
  const std::size_t first = static_cast<std::size_t>(y) * width_;
  for (std::size_t i = first; i < first + width_; ++i, out += 4) {
    // Pixels of a buffer that is not smooth are opaque.
    if (!smooth()) {
      rgbAt(i, out);
      out[3] = 255;
      continue;
    }
    const std::uint32_t p = argb_[i];
    const unsigned a = p >> 24;
    out[3] = static_cast<std::uint8_t>(a);
    for (int k = 0; k < 3; ++k) {
      const unsigned c = p >> (16 - 8 * k) & 0xFF;
      // Undoes the premultiplication with rounding, capped at 255; alpha 0 gives black. Example:
      // alpha 128, red 64 gives (16320 + 64) / 128 = 128.
      out[k] = static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
    }
  }
}

}  // namespace miralt::detail
