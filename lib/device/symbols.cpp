// DSYMBL: marker symbols, drawn by the output itself where it can, else with solid lines
// and solid fills through the line pipeline.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/state.h"
#include "device/primitives.h"
#include "device/symbol_shapes.h"
#include "line/area_fill.h"
#include "line/pipeline.h"
#include "line/solid_lines.h"

namespace miralt::detail {

namespace {

// Room for a part clipped by the four sides of a rectangle.
constexpr int kClippedPoints = kMaxPartPoints + 8;
using Polygon = std::array<float, kClippedPoints>;

// One side of the Sutherland-Hodgman clip: keeps the points with inside(p) >= 0.
template <class Inside>
int clipSide(const float* x, const float* y, int n, float* ox, float* oy, Inside inside) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const float a = inside(x[i], y[i]), b = inside(x[j], y[j]);
    if (a >= 0.f) ox[m] = x[i], oy[m++] = y[i];
    if ((a >= 0.f) != (b >= 0.f)) {
      const float t = a / (a - b);
      ox[m] = x[i] + t * (x[j] - x[i]), oy[m++] = y[i] + t * (y[j] - y[i]);
    }
  }
  return m;
}

// The filled part within the clipping rectangle, as the device fills do not clip
// everywhere; a part cut by a circular window is left to its clipped outline.
int clipToWindow(const LineState& l, Polygon& x, Polygon& y, int n) {
  if (l.circleClip != 0) {
    for (int i = 0; i < n; ++i)
      if (JQQCLP(x[i], y[i]) != 0) return 0;
    return n;
  }
  const auto x0 = static_cast<float>(l.clipXmin), x1 = static_cast<float>(l.clipXmax);
  const auto y0 = static_cast<float>(l.clipYmin), y1 = static_cast<float>(l.clipYmax);
  Polygon tx, ty;
  n = clipSide(x.data(), y.data(), n, tx.data(), ty.data(), [&](float px, float) { return px - x0; });
  n = clipSide(tx.data(), ty.data(), n, x.data(), y.data(), [&](float px, float) { return x1 - px; });
  n = clipSide(x.data(), y.data(), n, tx.data(), ty.data(), [&](float, float py) { return py - y0; });
  n = clipSide(tx.data(), ty.data(), n, x.data(), y.data(), [&](float, float py) { return y1 - py; });
  return n >= 3 ? n : 0;
}

// A solid fill of the part: the current pattern and dash walk are set aside meanwhile.
void fillPart(Polygon& x, Polygon& y, int n, float shiftX, float shiftY) {
  LineState& l = state().line;
  n = clipToWindow(l, x, y, n);
  if (n == 0) return;
  for (int i = 0; i < n; ++i) x[i] -= shiftX, y[i] -= shiftY;  // DAREAF shifts itself
  const AreaFillState pattern = l.fill;
  l.fill.pattern = kSolidPattern;
  l.fill.hatch = decodeHatchPattern(hatchPatternCode(kSolidPattern), l.resolution, false);
  DAREAF(x.data(), y.data(), n);
  l.fill = pattern;
}

// The software path: every part from solid lines through the pipeline, which clips them.
void symbolFromLines(std::span<const SymbolPart> parts, float cx, float cy, float half) {
  const SolidLines solid;
  const PageState& p = state().page;
  Polygon x, y;
  for (const SymbolPart& part : parts) {
    const int n = static_cast<int>(part.points.size());
    for (int i = 0; i < n; ++i)
      x[i] = cx + half * part.points[i].x, y[i] = cy + half * part.points[i].y;
    if (part.kind == SymbolStroke::Filled) {
      Polygon fx = x, fy = y;
      fillPart(fx, fy, n, p.originShiftX, p.originShiftY);
    }
    QQMOVE(x[0], y[0]);
    for (int i = 1; i < n; ++i) QQDRAW(x[i], y[i]);
    if (part.kind != SymbolStroke::Open) QQDRAW(x[0], y[0]);
  }
}

}  // namespace

void DSYMBL(int nsym, float x, float y) {
  if (nsym < 0 || nsym >= kSymbolCount || !std::isfinite(x) || !std::isfinite(y)) return;
  Device* dev = state().device.device.get();
  if (!dev) return;
  QQSTRK();
  const LineState& l = state().line;
  const PageState& p = state().page;
  const float half = static_cast<float>(state().line.curve.symbolSize) / 2.f;
  const float cx = x + p.originShiftX, cy = y + p.originShiftY;
  // A symbol wholly outside the window costs nothing further.
  if (l.circleClip == 0 &&
      (cx + half < static_cast<float>(l.clipXmin) || cx - half > static_cast<float>(l.clipXmax) ||
       cy + half < static_cast<float>(l.clipYmin) || cy - half > static_cast<float>(l.clipYmax)))
    return;
  const std::span<const SymbolPart> parts = symbolParts(nsym);
  // The output's own symbols are exact one-pixel strokes: wide lines and circular windows
  // need the pipeline.
  if (l.width == 1 && l.circleClip == 0 && l.affineOn == 0 && dev->symbol(parts, cx, cy, half))
    return;
  symbolFromLines(parts, cx, cy, half);
}

}  // namespace miralt::detail
