#pragma once
// The designed marker symbols, all in one table: each symbol is a few parts in unit
// coordinates (the symbol spans -1 to 1 around its point, y downwards, bounding box
// centred on the point), drawn as closed outlines, open strokes or filled polygons.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/rounding.h"

namespace miralt::detail {

struct UnitPoint {
  float x, y;
};

enum class SymbolStroke {
  Closed,  // outline, the last point joined to the first
  Open,    // an open stroke
  Filled,  // filled polygon with its outline
};

struct SymbolPart {
  SymbolStroke kind;
  std::span<const UnitPoint> points;
};

constexpr int kSymbolCount = 28;
constexpr int kMaxPartPoints = 32;  // a circle

// The parts of symbol nsym, 0 to kSymbolCount - 1.
std::span<const SymbolPart> symbolParts(int nsym);

// A unit offset in whole pixels, rounded away from the centre alike on both sides so that
// the symbol stays symmetric about its centre pixel.
inline int pixelOffset(float unit, float halfPixels) {
  const float v = unit * halfPixels;
  return v >= 0.f ? rounded(v) : -rounded(-v);
}

// num / den (den > 0) rounded to the nearest integer, halves away from zero.
inline int roundedQuotient(int num, int den) {
  const int q = (2 * (num < 0 ? -num : num) + den) / (2 * den);
  return num < 0 ? -q : q;
}

// The pixels of a line between two offsets from the symbol's centre: at every step along
// the longer direction the exact position rounded halves away from the centre, so that
// the pixels do not depend on the direction and mirrored lines give mirrored pixels.
// From step `from` on: 1 leaves out the start, which the line before ended on.
template <class Pixel>
void symmetricLine(int x1, int y1, int x2, int y2, Pixel&& pixel, int from = 0) {
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int steps = adx > ady ? adx : ady;
  if (steps == 0) {
    if (from == 0) pixel(x1, y1);
    return;
  }
  for (int i = from; i <= steps; ++i) {
    if (adx >= ady)
      pixel(x1 + (dx < 0 ? -i : i), roundedQuotient(y1 * steps + dy * i, steps));
    else
      pixel(roundedQuotient(x1 * steps + dx * i, steps), y1 + (dy < 0 ? -i : i));
  }
}

// The pixel runs inside a filled part (offsets from the centre): per row, what is inside
// a little above and a little below the row's centre line, so that the runs mirror with
// the part whichever way it is mirrored. run(r, a, b) gets the pixels a to b of row r.
template <class Run>
void filledRows(const int* x, const int* y, int n, Run&& run) {
  struct Edge {
    int low, high;  // rows of the lower and higher end
    double x, y, slope;
  };
  std::array<Edge, kMaxPartPoints> edges{};
  int m = 0, top = y[0], bottom = y[0];
  for (int i = 0, j = n - 1; i < n; j = i++) {
    top = std::min(top, y[i]), bottom = std::max(bottom, y[i]);
    if (y[i] == y[j]) continue;  // a level edge crosses no line between rows
    edges[static_cast<std::size_t>(m++)] = {std::min(y[i], y[j]), std::max(y[i], y[j]),
                                            static_cast<double>(x[j]), static_cast<double>(y[j]),
                                            static_cast<double>(x[i] - x[j]) / (y[i] - y[j])};
  }
  // By their lower ends, so that a row stops at the first edge that starts below it.
  std::sort(edges.begin(), edges.begin() + m, [](const Edge& a, const Edge& b) { return a.low < b.low; });
  std::array<double, kMaxPartPoints> above{}, below{};
  auto runs = [&](int r, std::array<double, kMaxPartPoints>& cross, int k) {
    std::sort(cross.begin(), cross.begin() + k);
    for (int c = 0; c + 1 < k; c += 2) {
      const int a = static_cast<int>(std::ceil(cross[static_cast<std::size_t>(c)]));
      const int b = static_cast<int>(std::floor(cross[static_cast<std::size_t>(c + 1)]));
      if (a <= b) run(r, a, b);
    }
  };
  for (int r = top; r <= bottom; ++r) {
    // The line at r - 1/1024 crosses the edges from rows low < r to high >= r; the one
    // at r + 1/1024 those from low <= r to high > r.
    int ka = 0, kb = 0;
    for (int e = 0; e < m && edges[static_cast<std::size_t>(e)].low <= r; ++e) {
      const Edge& g = edges[static_cast<std::size_t>(e)];
      if (g.low < r && r <= g.high)
        above[static_cast<std::size_t>(ka++)] = g.x + (r - 1 / 1024.0 - g.y) * g.slope;
      if (r < g.high) below[static_cast<std::size_t>(kb++)] = g.x + (r + 1 / 1024.0 - g.y) * g.slope;
    }
    runs(r, above, ka);
    runs(r, below, kb);
  }
}

// A symbol centred on the pixel (cx, cy) with a half size in pixels, mirror-symmetric about
// that pixel: run(y, x1, x2) for the rows of every filled part, then pixel(x, y) for the
// outlines and strokes.
template <class Pixel, class Run>
void symbolInPixels(std::span<const SymbolPart> parts, int cx, int cy, float halfPixels,
                    Pixel&& pixel, Run&& run) {
  std::array<int, kMaxPartPoints> x{}, y{};
  auto at = [&](int px, int py) { pixel(cx + px, cy + py); };
  for (const SymbolPart& part : parts) {
    // Neighbouring points on one pixel are one point: small circles cost little.
    int n = 0;
    for (const UnitPoint& p : part.points) {
      const int px = pixelOffset(p.x, halfPixels), py = pixelOffset(p.y, halfPixels);
      if (n > 0 && px == x[n - 1] && py == y[n - 1]) continue;
      x[n] = px, y[n++] = py;
    }
    const bool closed = part.kind != SymbolStroke::Open;
    if (closed && n > 1 && x[n - 1] == x[0] && y[n - 1] == y[0]) --n;
    if (n == 1) at(x[0], y[0]);  // a symbol smaller than a pixel is that pixel
    if (part.kind == SymbolStroke::Filled)
      filledRows(x.data(), y.data(), n, [&](int r, int a, int b) { run(cy + r, cx + a, cx + b); });
    // Each line leaves out its start where the line before ended there.
    const bool closes = closed && n > 2;
    for (int i = 1; i < n; ++i) symmetricLine(x[i - 1], y[i - 1], x[i], y[i], at, i == 1 && !closes ? 0 : 1);
    if (closes) symmetricLine(x[n - 1], y[n - 1], x[0], y[0], at, 1);
  }
}

}  // namespace miralt::detail
