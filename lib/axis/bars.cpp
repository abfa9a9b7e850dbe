// Bar graphs: one rectangle per position from a first to a second value, filled with the
// current pattern and outlined, clipped to the axis system.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "axis/bars_union.h"
#include "axis/clipping.h"
#include "axis/scaling.h"
#include "core/allocation.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "axis/data_marks.h"
#include "line/device_shapes.h"
#include "line/solid_lines.h"
#include "line/wide_lines.h"
#include "line/window_reach.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// 0.8 of the smallest spacing of neighbouring positions; with none, 0.8 of a label step.
float automaticWidth(const float* pos, int n, int iax) {
  float spacing = std::numeric_limits<float>::infinity();
  for (int i = 1; i < n; ++i) {
    const float d = std::fabs(pos[i] - pos[i - 1]);
    if (d > 0.f && d < spacing) spacing = d;  // NaN never compares smaller
  }
  if (!std::isfinite(spacing)) spacing = std::fabs(state().axis.scale[static_cast<std::size_t>(iax)].step);
  return 0.8f * spacing;
}

// A bar between two plot corners as given.
struct Bar {
  float x0, y0, x1, y1;
};

// A box in the coordinates of the bars (before the page-origin shift).
Box unshifted(const Box& b) {
  const PageState& p = state().page;
  return b.shifted(-p.originShiftX, -p.originShiftY);
}

Box boxOf(const Bar& b) {
  return {std::min(b.x0, b.x1), std::min(b.y0, b.y1), std::max(b.x0, b.x1), std::max(b.y0, b.y1)};
}

// The bar cut exactly to the window (the box of a circular one), so that device fills,
// which do not clip everywhere, stay inside it too; false when nothing is left.
bool cutToWindow(const Bar& b, const BarRect& w, BarRect& cut) {
  const Box box = boxOf(b);
  cut.left = std::max(box.xmin, w.left);
  cut.right = std::min(box.xmax, w.right);
  cut.top = std::max(box.ymin, w.top);
  cut.bottom = std::min(box.ymax, w.bottom);
  return cut.left <= cut.right && cut.top <= cut.bottom;
}

// A bar narrower than its outline's width shows nothing of its fill.
bool hiddenByOutline(const BarRect& r) {
  const float outline = std::max(1.f, static_cast<float>(state().line.width));
  return std::min(r.right - r.left, r.bottom - r.top) < outline;
}

void fillBar(const BarRect& r) {
  const float xs[] = {r.left, r.right, r.right, r.left}, ys[] = {r.top, r.top, r.bottom, r.bottom};
  DAREAF(xs, ys, 4);
}

// The outline is drawn uncut: the pipeline clips it where the bar leaves the window.
void outlineBar(const Bar& b) {
  STRTQQ(b.x0, b.y0);
  CONNQQ(b.x1, b.y0);
  CONNQQ(b.x1, b.y1);
  CONNQQ(b.x0, b.y1);
  CONNQQ(b.x0, b.y0);
}

// Bars that overlap and together reach across the window many times are filled as one
// region: filled one by one they would cost as often as they cover the page.
bool fillAsOne(const std::vector<BarRect>& fills, const BarRect& w) {
  double reach = 0.0;
  for (const BarRect& r : fills) reach += r.right - r.left + r.bottom - r.top;
  return reach > 4.0 * (w.right - w.left + w.bottom - w.top) && anyOverlap(fills);
}

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void BARS(const float* xray, const float* y1ray, const float* y2ray, int n) {
  if (JQQLEV(2, 3, "BARS") != 0) return;
  if (n <= 0) return WARNIN(2);
  const BarState& settings = state().line.bars;
  const int along = settings.horizontal ? 1 : 0;  // the axis of the bar positions
  if (JQQLGX(xray, n, along + 1) != 0) return;
  const float half =
      (settings.width > 0.f ? settings.width : automaticWidth(xray, n, along)) / 2.f;
  int skipped = 0;
  std::vector<Bar> bars;
  if (!resizeOrWarn(bars, static_cast<std::size_t>(n))) return;
  SCLPAX(0);
  std::size_t kept = 0;
  for (int i = 0; i < n; ++i) {
    const float x = xray[i], y1 = y1ray[i], y2 = y2ray[i];
    if (!std::isfinite(x) || !std::isfinite(y1) || !std::isfinite(y2)) {
      ++skipped;
      continue;
    }
    Bar& b = bars[kept++];
    if (along == 0) {
      markPoint(x - half, y1, b.x0, b.y0);
      markPoint(x + half, y2, b.x1, b.y1);
    } else {
      markPoint(y1, x - half, b.x0, b.y0);
      markPoint(y2, x + half, b.x1, b.y1);
    }
  }
  bars.resize(kept);
  {
    const SolidLines solid;
    const Box w = unshifted(clipBox(state().line));
    const BarRect window{w.xmin, w.ymin, w.xmax, w.ymax};
    // The outline of a bar just outside the window may still reach into it.
    const Box reach = unshifted(reachBox(state().line));
    std::vector<BarRect> fills;
    if (!resizeOrWarn(fills, bars.size())) return SCLPAX(1);
    std::size_t filled = 0;
    BarRect cut;
    for (const Bar& b : bars)
      if (cutToWindow(b, window, cut) && !hiddenByOutline(cut)) fills[filled++] = cut;
    fills.resize(filled);
    const bool asOne = fillAsOne(fills, window);
    if (asOne) fillUnion(fills, window);
    // Fills and outlines share one colour: the outlines' wide insides can be one union.
    const StrokeRun run;
    for (const Bar& b : bars) {
      if (!boxOf(b).meets(reach)) continue;
      if (!asOne && cutToWindow(b, window, cut) && !hiddenByOutline(cut)) fillBar(cut);
      outlineBar(b);
    }
  }
  SCLPAX(1);
  warnSkipped(skipped);
}

void BARWTH(float xwidth) {
  CHKINI("BARWTH");
  if (!(xwidth >= 0.f) || !std::isfinite(xwidth)) {
    WARNIN(2);
    return;
  }
  state().line.bars.width = xwidth;
}

void BARDIR(std::string_view ckey) {
  CHKINI("BARDIR");
  const int k = JQQIND("VERT HORI ", 2, ckey);
  if (k != 0) state().line.bars.horizontal = k - 1;
}

}  // namespace miralt
