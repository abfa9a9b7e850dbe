#include "line/device_shapes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "line/area_fill.h"
#include "line/pipeline.h"

namespace miralt::detail {

namespace {

// Fills reach the output cut to the page widened by a page on every side: what lies beyond
// can never show, and cutting there keeps the work and the numbers in the files bounded
// while every fill that stays near the page goes out exactly as given.
Box drawingBox() {
  const PageState& p = state().page;
  const auto m = static_cast<float>(std::max(p.nxp, p.nyp));
  return {-m, -m, static_cast<float>(p.nxp) + m, static_cast<float>(p.nyp) + m};
}

}  // namespace

void DBOX(int nx, int ny, int nw, int nh, int iclr) {
  Device* dev = state().device.device.get();
  if (!dev || nw <= 0 || nh <= 0) return;
  // A pending line is finished in its own colour before the box's colour can take over.
  QQSTRK();
  const Box page = drawingBox();
  const auto x1 = std::max<long long>(nx, static_cast<long long>(page.xmin));
  const auto y1 = std::max<long long>(ny, static_cast<long long>(page.ymin));
  const auto x2 = std::min(static_cast<long long>(nx) + nw, static_cast<long long>(page.xmax));
  const auto y2 = std::min(static_cast<long long>(ny) + nh, static_cast<long long>(page.ymax));
  if (x1 >= x2 || y1 >= y2) return;
  if (dev->fillBox(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                   static_cast<int>(y2 - y1), iclr, decodeColour(iclr).rgb))
    return;
  // Without a fill of its own the output gets adjacent lines, one plot unit apart, drawn
  // as one zigzag path that steps down along the box edges; rows keep the direction that
  // they have in the whole box.
  QQSCLR(iclr);
  const auto left = static_cast<float>(x1), right = static_cast<float>(x2 - 1);
  const long long first = y1 - ny, rows = y2 - ny;
  const auto start = [&](long long i) { return i % 2 == 1 ? right : left; };
  XJDRAW(start(first), static_cast<float>(y1), 3);
  for (long long i = first; i < rows; ++i) {
    const auto y = static_cast<float>(ny + i);
    if (i > first) XJDRAW(start(i), y, 2);
    XJDRAW(i % 2 == 1 ? left : right, y, 2);
  }
}

void DAREAF(const float* xray, const float* yray, int n) {
  QQSTRK();
  Device* dev = state().device.device.get();
  if (!dev || n < 3) return;
  State& st = state();
  const float sx = st.page.originShiftX, sy = st.page.originShiftY;
  // Vertices far off the page are cut away first (in the coordinates before the shift).
  const Box page = drawingBox();
  const Box box = page.shifted(-sx, -sy);
  PolygonCut& cut = st.line.fillCut;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(xray[i]) || !std::isfinite(yray[i])) return;
    if (box.contains(xray[i], yray[i])) continue;
    try {
      clipPolygon(xray, yray, n, box, cut);
    } catch (const std::bad_alloc&) {
      WARNIN(53);
      return;
    }
    if (cut.x.size() < 3) return;
    xray = cut.x.data(), yray = cut.y.data();
    n = static_cast<int>(cut.x.size());
    break;
  }
  if (st.line.fill.pattern == kSolidPattern && st.core.level != 3) {
    // The device fill sees the points as the lines do: with the page-origin shift.
    if (sx == 0.f && sy == 0.f) {
      if (dev->fillPolygon(xray, yray, n)) return;
    } else {
      std::vector<float>& x = st.line.fillShiftedX;
      std::vector<float>& y = st.line.fillShiftedY;
      x.assign(xray, xray + n), y.assign(yray, yray + n);
      for (int i = 0; i < n; ++i) x[i] += sx, y[i] += sy;
      if (dev->fillPolygon(x.data(), y.data(), n)) return;
    }
  }
  hatchPolygon(xray, yray, n);
}

}  // namespace miralt::detail
