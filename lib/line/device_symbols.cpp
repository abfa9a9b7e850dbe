// DSYMBL: marker symbols, drawn by the output itself where it can, else with solid lines
// and solid fills through the line pipeline.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/state.h"
#include "device/primitives.h"
#include "device/symbol_shapes.h"
#include "line/area_fill.h"
#include "line/device_shapes.h"
#include "line/pipeline.h"
#include "line/solid_lines.h"
#include "line/window_reach.h"

namespace miralt::detail {

namespace {

using Polygon = std::array<float, kMaxPartPoints>;

// A solid fill of the part, cut to the clipping window first as the device fills do not
// clip everywhere; a part cut by a circular window is left to its clipped outline. The
// current pattern is set aside meanwhile.
void fillPart(const Polygon& x, const Polygon& y, int n, float shiftX, float shiftY) {
  LineState& l = state().line;
  const Box window = clipBox(l).shifted(-shiftX, -shiftY);
  const float* fx = x.data();
  const float* fy = y.data();
  PolygonCut& cut = l.symbolCut;
  for (int i = 0; i < n; ++i) {
    if (window.contains(x[i], y[i]) && (l.circleClip == 0 || JQQCLP(x[i] + shiftX, y[i] + shiftY) == 0))
      continue;
    if (l.circleClip != 0) return;
    clipPolygon(x.data(), y.data(), n, window, cut);
    if (cut.x.size() < 3) return;
    fx = cut.x.data(), fy = cut.y.data(), n = static_cast<int>(cut.x.size());
    break;
  }
  const AreaFillState pattern = l.fill;
  l.fill.pattern = kSolidPattern;
  l.fill.hatch = decodeHatchPattern(hatchPatternCode(kSolidPattern), l.resolution, false);
  DAREAF(fx, fy, n);
  l.fill = pattern;
}

// The software path: every part from solid lines through the pipeline, which clips them.
void symbolFromLines(std::span<const SymbolPart> parts, float cx, float cy, float half) {
  const SolidLines solid;
  const PageState& p = state().page;
  Polygon x, y;
  for (const SymbolPart& part : parts) {
    const int n = static_cast<int>(part.points.size());
    if (part.kind == SymbolStroke::Filled) {
      // DAREAF adds the page-origin shift itself.
      for (int i = 0; i < n; ++i) {
        x[i] = cx - p.originShiftX + half * part.points[i].x;
        y[i] = cy - p.originShiftY + half * part.points[i].y;
      }
      fillPart(x, y, n, p.originShiftX, p.originShiftY);
    }
    for (int i = 0; i < n; ++i)
      x[i] = cx + half * part.points[i].x, y[i] = cy + half * part.points[i].y;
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
  // A symbol beyond the reach of its outlines costs nothing further.
  const Box symbol{cx - half, cy - half, cx + half, cy + half};
  if (!symbol.meets(reachBox(l))) return;
  const std::span<const SymbolPart> parts = symbolParts(nsym);
  // The output's own symbols are exact one-pixel strokes, drawn whole: wide lines,
  // circular windows and symbols not within the window need the pipeline.
  if (l.width == 1 && l.circleClip == 0 && l.affineOn == 0 && symbol.meets(clipBox(l)) &&
      dev->symbol(parts, cx, cy, half))
    return;
  symbolFromLines(parts, cx, cy, half);
}

}  // namespace miralt::detail
