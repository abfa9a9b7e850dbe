/*
 * Records which parts of a window wide lines have painted, as a grid of 64 to 512 cells a side
 * with one bit per cell. markBand and markDisc paint only cells lying wholly inside a shape, while
 * markOutside and markAll paint cells that need no stroke. The holds queries ask whether a box or
 * a widened segment lies wholly on painted cells. Square blocks of kBlock cells keep bare counts,
 * so a full block sets a bit and queries can try blocks first.
 */
#include "line/run_coverage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace miralt::detail {

namespace {

// Even a tiny window gets 64 cells a side, and a 512 cap keeps a row to 8 words.
constexpr int kFewestCells = 64, kMostCells = 512;  // a side

// std::fmin and std::fmax are library calls on this target, and these run for every row a
// stroke crosses; like them, a value that is not a number does not win.
float least(float kept, float v) { return v < kept ? v : kept; }
float most(float kept, float v) { return v > kept ? v : kept; }

// Cells of about d / 2 a side: a band 2 d wide then holds whole cells along its middle.
int cellsAcross(float extent, float d) {
  // For example, extent 100 with d = 4 gives 50, raised to 64, and extent 2000 with d = 1 gives
  // 4000, cut to 512. A NaN gives 64.
  const float n = std::ceil(extent / (0.5f * d));
  if (!(n > static_cast<float>(kFewestCells))) return kFewestCells;
  return n < static_cast<float>(kMostCells) ? static_cast<int>(n) : kMostCells;
}

// Without positive, finite sides the constructor builds no grid, and mark then does nothing.
bool usableWindow(const Box& w) {
  return std::isfinite(w.xmax - w.xmin) && std::isfinite(w.ymax - w.ymin) && w.xmax > w.xmin &&
         w.ymax > w.ymin;
}

// A convex quadrilateral, corners in order.
struct Quad {
  std::array<float, 4> x, y;

  // The x range where the horizontal line at height h crosses it; false when it misses.
  bool span(float h, float& lo, float& hi) const {
    // The range starts empty and widens by each edge spanning h, or by both ends of a horizontal
    // edge at h. If no edge is met, lo > hi.
    lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      if (!(h >= std::min(y[i], y[j]) && h <= std::max(y[i], y[j]))) continue;
      if (y[i] == y[j]) {
        lo = least(lo, std::min(x[i], x[j])), hi = most(hi, std::max(x[i], x[j]));
        continue;
      }
      const float at = x[i] + (h - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
      lo = least(lo, at), hi = most(hi, at);
    }
    return lo <= hi;
  }
};

// The rectangle around the segment a-b reaching `along` beyond its ends and `across` to
// each side; around a point, the square.
Quad around(float ax, float ay, float bx, float by, float along, float across) {
  const float dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
  float ux = 1.f, uy = 0.f;
  if (length > 0.f) ux = dx / length, uy = dy / length;
  if (!(length > 0.f)) along = across = std::fmax(along, across);
  // For example, a = (0,0), b = (10,0), along 0, across 2 give the corners (0,2), (10,2), (10,−2),
  // (0,−2).
  const float nx = -uy * across, ny = ux * across;
  const float sx = ax - ux * along, sy = ay - uy * along;
  const float ex = bx + ux * along, ey = by + uy * along;
  return {{sx + nx, ex + nx, ex - nx, sx - nx}, {sy + ny, ey + ny, ey - ny, sy - ny}};
}

// Bits first to last of a word.
std::uint64_t bitRange(int first, int last) {
  // For example, first 2 and last 4 give (ones >> 59) & (ones << 2), which is bits 2 to 4.
  return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
}

}  // namespace

// Cells fill the window exactly, so a cell may be slightly under d / 2. Each row takes words_
// 64-bit words; for example, 100 columns take 2.
RunCoverage::RunCoverage(const Box& window, float d) : window_(window) {
  if (!usableWindow(window)) return;
  columns_ = cellsAcross(window.xmax - window.xmin, d);
  rows_ = cellsAcross(window.ymax - window.ymin, d);
  words_ = (columns_ + 63) / 64;
  cellWidth_ = (window.xmax - window.xmin) / static_cast<float>(columns_);
  cellHeight_ = (window.ymax - window.ymin) / static_cast<float>(rows_);
  bits_.assign(static_cast<std::size_t>(rows_ * words_), 0);
  bare_ = static_cast<long long>(rows_) * columns_;
  blockColumns_ = (columns_ + kBlock - 1) / kBlock;
  const int blockRows = (rows_ + kBlock - 1) / kBlock;
  blocksFull_.assign(static_cast<std::size_t>(blockRows), 0);
  blockBare_.assign(static_cast<std::size_t>(blockRows * blockColumns_), 0);
  // Each block starts bare with its own cell count. Blocks on the last row or column hold fewer
  // cells.
  for (int br = 0; br < blockRows; ++br)
    for (int bc = 0; bc < blockColumns_; ++bc)
      blockBare_[static_cast<std::size_t>(br * blockColumns_ + bc)] =
          std::min(kBlock, rows_ - br * kBlock) * std::min(kBlock, columns_ - bc * kBlock);
}

// The grid helps only if a cell's diagonal is under 2 d. For example, a 1000 by 1000 window with d
// = 1 gets 512 cells of about 1.95, whose diagonal of about 2.76 gives false.
bool RunCoverage::worthwhile(const Box& window, float d) {
  if (window.empty()) return true;
  if (!usableWindow(window)) return false;
  const float w = window.xmax - window.xmin, h = window.ymax - window.ymin;
  const float cellWidth = w / static_cast<float>(cellsAcross(w, d));
  const float cellHeight = h / static_cast<float>(cellsAcross(h, d));
  return std::hypot(cellWidth, cellHeight) < 2.f * d;
}

void RunCoverage::markAll() {
  std::fill(bits_.begin(), bits_.end(), ~std::uint64_t{0});
  std::fill(blocksFull_.begin(), blocksFull_.end(), ~std::uint64_t{0});
  std::fill(blockBare_.begin(), blockBare_.end(), 0);
  bare_ = 0;
}

// Paints what lies wholly outside a circular window. A negative radicand makes half NaN, meaning
// the whole row misses the circle. Otherwise one cell is kept bare beyond each chord end.
void RunCoverage::markOutside(const Disc& window) {
  for (int k = 0; k < rows_; ++k) {
    const float y0 = window_.ymin + static_cast<float>(k) * cellHeight_, y1 = y0 + cellHeight_;
    const float nearest = std::fmin(std::fmax(window.y, y0), y1);
    const float half = std::sqrt(window.r * window.r - (nearest - window.y) * (nearest - window.y));
    if (!(half >= 0.f)) {  // the row misses the circle
      paint(k, 0, columns_ - 1);
      continue;
    }
    // For example, centre 50, half 10, xmin 0 and cell width 4 give left = 10 − 1 = 9 and right =
    // 15 + 1 = 16.
    const float left = std::floor((window.x - half - window_.xmin) / cellWidth_) - 1.f;
    const float right = std::floor((window.x + half - window_.xmin) / cellWidth_) + 1.f;
    const float last = static_cast<float>(columns_ - 1);
    if (left >= 0.f) paint(k, 0, static_cast<int>(std::fmin(left, last)));
    if (right <= last) paint(k, static_cast<int>(std::fmax(right, 0.f)), columns_ - 1);
  }
}

// Points off the grid clamp to the first or last column, and a NaN maps to 0.
int RunCoverage::column(float x) const {
  const float c = std::floor((x - window_.xmin) / cellWidth_);
  return static_cast<int>(least(static_cast<float>(columns_ - 1), most(0.f, c)));
}

int RunCoverage::row(float y) const {
  const float r = std::floor((y - window_.ymin) / cellHeight_);
  return static_cast<int>(least(static_cast<float>(rows_ - 1), most(0.f, r)));
}

// Only newly set bits lower bare_ and their block's count, so painting a cell twice counts it
// once. For example, c0 = 60 and c1 = 70 set word 0 bits 60 to 63, then word 1 bits 0 to 6.
void RunCoverage::paint(int row, int c0, int c1) {
  std::uint64_t* words = &bits_[static_cast<std::size_t>(row * words_)];
  for (int c = c0; c <= c1;) {
    const int first = c % 64, last = std::min(63, first + c1 - c);
    const std::uint64_t mask = bitRange(first, last);
    std::uint64_t& w = words[c / 64];
    for (std::uint64_t fresh = mask & ~w; fresh != 0; fresh &= fresh - 1) {
      const int column = c / 64 * 64 + std::countr_zero(fresh);
      const int block = row / kBlock * blockColumns_ + column / kBlock;
      if (--blockBare_[static_cast<std::size_t>(block)] == 0)
        blocksFull_[static_cast<std::size_t>(row / kBlock)] |= std::uint64_t{1}
                                                               << (column / kBlock);
      --bare_;
    }
    w |= mask;
    c += last - first + 1;
  }
}

bool RunCoverage::painted(int row, int c0, int c1) const {
  const std::uint64_t* words = &bits_[static_cast<std::size_t>(row * words_)];
  for (int c = c0; c <= c1;) {
    const int first = c % 64, last = std::min(63, first + c1 - c);
    const std::uint64_t mask = bitRange(first, last);
    if ((words[c / 64] & mask) != mask) return false;
    c += last - first + 1;
  }
  return true;
}

// Samples the shape's span on each grid line within its y range, clamped to the grid. Cell row k
// is painted between the spans at lines k and k+1.
template <class Span>
void RunCoverage::mark(float ylow, float yhigh, Span span) {
  if (columns_ == 0) return;
  const float k0 = std::ceil((ylow - window_.ymin) / cellHeight_);
  const float k1 = std::floor((yhigh - window_.ymin) / cellHeight_);
  if (!(k0 <= k1)) return;
  const auto corner = [this](float k) {
    return static_cast<int>(std::fmin(std::fmax(k, 0.f), static_cast<float>(rows_)));
  };
  const int first = corner(k0), last = corner(k1);
  const auto height = [this](int k) { return window_.ymin + static_cast<float>(k) * cellHeight_; };
  float lo0 = 0.f, hi0 = 0.f;
  bool had = span(height(first), lo0, hi0);
  for (int k = first; k < last; ++k) {
    float lo1 = 0.f, hi1 = 0.f;
    const bool has = span(height(k + 1), lo1, hi1);
    if (had && has) {
      // A cell lies within the convex shape when its four corners do.
      const float c0 = std::ceil((most(lo0, lo1) - window_.xmin) / cellWidth_);
      // Minus one because column c reaches x = c + 1 cells. For example, with unit cells, spans
      // 2.3–7.8 and 2.1–8.4 give columns 3 to 6.
      const float c1 = std::floor((least(hi0, hi1) - window_.xmin) / cellWidth_) - 1.f;
      const float from = most(0.f, c0), to = least(static_cast<float>(columns_ - 1), c1);
      if (from <= to) paint(k, static_cast<int>(from), static_cast<int>(to));
    }
    lo0 = lo1, hi0 = hi1, had = has;
  }
}

void RunCoverage::markBand(float ax, float ay, float bx, float by, float d) {
  if (!(std::hypot(bx - ax, by - ay) > 0.f)) return;
  const Quad band = around(ax, ay, bx, by, 0.f, d);
  const auto [ylow, yhigh] = std::ranges::minmax(band.y);
  mark(ylow, yhigh, [&band](float h, float& lo, float& hi) { return band.span(h, lo, hi); });
}

void RunCoverage::markDisc(float cx, float cy, float d) {
  mark(cy - d, cy + d, [=](float h, float& lo, float& hi) {
    // Beyond the disc the radicand is negative and sqrt gives NaN, so lo <= hi fails and the row
    // has no span.
    const float half = std::sqrt(d * d - (h - cy) * (h - cy));
    lo = cx - half, hi = cx + half;
    return lo <= hi;
  });
}

// Once full() holds, anything fits; with no grid, nothing fits. An extent wholly off the window
// fits, and otherwise every cell its clamped corners span must be painted.
bool RunCoverage::holds(const Box& extent) const {
  if (full()) return true;
  if (columns_ == 0) return false;
  if (!extent.meets(window_)) return true;
  const int c0 = column(extent.xmin), c1 = column(extent.xmax);
  for (int r = row(extent.ymin); r <= row(extent.ymax); ++r)
    if (!painted(r, c0, c1)) return false;
  return true;
}

bool RunCoverage::holds(float ax, float ay, float bx, float by, float d) const {
  if (full()) return true;
  if (columns_ == 0) return false;
  const Quad q = around(ax, ay, bx, by, d, d);
  const auto [ylow, yhigh] = std::ranges::minmax(q.y);
  if (!(ylow <= yhigh)) return false;
  if (yhigh < window_.ymin || ylow > window_.ymax) return true;
  // Whether the cells (blocks of them when coarse) that the shape meets in each row of
  // the given height are painted: its x range there spans where the row's edges cross it
  // and its corners between them.
  const auto painted = [&](float height, int count, const auto& rowPainted) {
    const float top = static_cast<float>(count - 1);
    const int first = static_cast<int>(
        least(top, most(0.f, std::floor((ylow - window_.ymin) / height))));
    const int last = static_cast<int>(least(top, std::floor((yhigh - window_.ymin) / height)));
    for (int r = first; r <= last; ++r) {
      const float y0 = most(window_.ymin + static_cast<float>(r) * height, ylow);
      const float y1 = least(window_.ymin + static_cast<float>(r + 1) * height, yhigh);
      float lo = std::numeric_limits<float>::infinity(), hi = -lo;
      for (const float h : {y0, y1}) {
        float l = 0.f, u = 0.f;
        if (q.span(h, l, u)) lo = least(lo, l), hi = most(hi, u);
      }
      for (int i = 0; i < 4; ++i)
        if (q.y[i] >= y0 && q.y[i] <= y1) lo = least(lo, q.x[i]), hi = most(hi, q.x[i]);
      if (!(lo <= hi)) return false;
      if (hi < window_.xmin || lo > window_.xmax) continue;
      if (!rowPainted(r, column(lo), column(hi))) return false;
    }
    return true;
  };
  const auto blocksFull = [this](int r, int c0, int c1) {
    const std::uint64_t mask = bitRange(c0 / kBlock, c1 / kBlock);
    return (blocksFull_[static_cast<std::size_t>(r)] & mask) == mask;
  };
  const auto cellsPainted = [this](int r, int c0, int c1) { return this->painted(r, c0, c1); };
  // Full blocks are tried first, and single cells are scanned only if some block the shape meets
  // is not full.
  return painted(cellHeight_ * kBlock, static_cast<int>(blocksFull_.size()), blocksFull) ||
         painted(cellHeight_, rows_, cellsPainted);
}

}  // namespace miralt::detail
