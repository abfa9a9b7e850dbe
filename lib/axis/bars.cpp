// Bar graphs: one rectangle per position from a first to a second value, filled with the
// current pattern and outlined, clipped to the axis system.
#include <algorithm>
#include <cmath>
#include <limits>

#include "axis/clipping.h"
#include "axis/scaling.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "axis/data_marks.h"
#include "line/device_shapes.h"
#include "line/solid_lines.h"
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

// The bar between two plot corners, cut to the clipping window so that device fills,
// which do not clip everywhere, stay inside it too.
void drawBar(float x0, float y0, float x1, float y1) {
  const LineState& l = state().line;
  const PageState& p = state().page;
  const float sx = p.originShiftX, sy = p.originShiftY;
  const float left = std::max(std::min(x0, x1), static_cast<float>(l.clipXmin) - sx);
  const float right = std::min(std::max(x0, x1), static_cast<float>(l.clipXmax) - sx);
  const float top = std::max(std::min(y0, y1), static_cast<float>(l.clipYmin) - sy);
  const float bottom = std::min(std::max(y0, y1), static_cast<float>(l.clipYmax) - sy);
  if (left > right || top > bottom) return;
  const float xs[] = {left, right, right, left}, ys[] = {top, top, bottom, bottom};
  DAREAF(xs, ys, 4);
  // The outline is drawn uncut: the pipeline clips it where the bar leaves the window.
  STRTQQ(x0, y0);
  CONNQQ(x1, y0);
  CONNQQ(x1, y1);
  CONNQQ(x0, y1);
  CONNQQ(x0, y0);
}

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void BARS(const float* xray, const float* y1ray, const float* y2ray, int n) {
  if (JQQLEV(2, 3, "BARS") != 0) return;
  if (n <= 0) return WARNIN(2);
  const BarState& b = state().line.bars;
  const int along = b.horizontal ? 1 : 0;  // the axis of the bar positions
  if (JQQLGX(xray, n, along + 1) != 0) return;
  const float half = (b.width > 0.f ? b.width : automaticWidth(xray, n, along)) / 2.f;
  int skipped = 0;
  SCLPAX(0);
  {
    const SolidLines solid;
    for (int i = 0; i < n; ++i) {
      const float x = xray[i], y1 = y1ray[i], y2 = y2ray[i];
      if (!std::isfinite(x) || !std::isfinite(y1) || !std::isfinite(y2)) {
        ++skipped;
        continue;
      }
      float x0, py0, x1, py1;
      if (along == 0) {
        markPoint(x - half, y1, x0, py0);
        markPoint(x + half, y2, x1, py1);
      } else {
        markPoint(y1, x - half, x0, py0);
        markPoint(y2, x + half, x1, py1);
      }
      drawBar(x0, py0, x1, py1);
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
