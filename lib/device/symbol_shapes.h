#pragma once
// The designed marker symbols, all in one table: each symbol is a few parts in unit
// coordinates (the symbol spans -1 to 1 around its point, y downwards, bounding box
// centred on the point), drawn as closed outlines, open strokes or filled polygons.
#include <array>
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
template <class Pixel>
void symmetricLine(int x1, int y1, int x2, int y2, Pixel&& pixel) {
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int steps = adx > ady ? adx : ady;
  if (steps == 0) return pixel(x1, y1);
  for (int i = 0; i <= steps; ++i) {
    if (adx >= ady)
      pixel(x1 + (dx < 0 ? -i : i), roundedQuotient(y1 * steps + dy * i, steps));
    else
      pixel(roundedQuotient(x1 * steps + dx * i, steps), y1 + (dy < 0 ? -i : i));
  }
}

// A symbol centred on the pixel (cx, cy) with a half size in pixels, mirror-symmetric about
// that pixel: fill(x, y, n) for every filled part, then pixel(x, y) for its strokes.
template <class Pixel, class Fill>
void symbolInPixels(std::span<const SymbolPart> parts, int cx, int cy, float halfPixels,
                    Pixel&& pixel, Fill&& fill) {
  std::array<int, kMaxPartPoints> x{}, y{};
  auto at = [&](int px, int py) { pixel(cx + px, cy + py); };
  for (const SymbolPart& part : parts) {
    const int n = static_cast<int>(part.points.size());
    for (int i = 0; i < n; ++i) {
      x[i] = pixelOffset(part.points[i].x, halfPixels);
      y[i] = pixelOffset(part.points[i].y, halfPixels);
    }
    if (part.kind == SymbolStroke::Filled) {
      std::array<int, kMaxPartPoints> fx{}, fy{};
      for (int i = 0; i < n; ++i) fx[i] = cx + x[i], fy[i] = cy + y[i];
      fill(fx.data(), fy.data(), n);
    }
    for (int i = 1; i < n; ++i) symmetricLine(x[i - 1], y[i - 1], x[i], y[i], at);
    if (part.kind != SymbolStroke::Open && n > 2) symmetricLine(x[n - 1], y[n - 1], x[0], y[0], at);
  }
}

}  // namespace miralt::detail
