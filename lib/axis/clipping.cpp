/*
 * SETCLP works out the axis-system rectangle and a default clipping circle from the axis position,
 * the page-origin shift and the clip margin, and keeps the rectangle on the page; takeGivenCircle
 * puts the user's circle in place of the default one. SCLPAX(0) saves the line layer's window and
 * narrows it to the axis system, or switches to the circle, and SCLPAX(1) puts the saved window
 * back. Calls therefore come in pairs, 0 before the drawing and 1 after it.
 */
#include "axis/clipping.h"

#include <algorithm>

#include "core/state.h"
#include "line/pipeline.h"

namespace miralt::detail {

void SETCLP(int nxl, int nyl) {
  AxisState& a = state().axis;
  const PageState& p = state().page;
  const int x0 = a.nxa + static_cast<int>(p.originShiftX);
  const int y0 = a.nya + static_cast<int>(p.originShiftY);
  const int m = a.clipMargin;
  a.clipLeft = std::max(x0 - m, 0);
  // Rows run from top to bottom, inclusive. With y0 = 1000, nyl = 500 and m = 0, they span 501 to
  // 1000, which is 500 rows; columns likewise run from x0 to x0 + nxl - 1.
  a.clipTop = std::max(y0 - nyl - m + 1, 0);
  a.clipRight = std::min(x0 + nxl - 1 + m, p.nxp);
  a.clipBottom = std::min(y0 + m, p.nyp);
  a.circleX = static_cast<float>(x0) + static_cast<float>(nxl) / 2.f;
  a.circleY = static_cast<float>(y0) - static_cast<float>(nyl) / 2.f;
  // The radius is half the shorter side plus the margin: nxl = 300 and nyl = 500 give m + 150.
  a.circleRadius = static_cast<float>(m) + static_cast<float>(std::min(nxl, nyl)) / 2.f;
  if (a.circleGiven == 1) takeGivenCircle();
}

void takeGivenCircle() {
  AxisState& a = state().axis;
  const PageState& p = state().page;
  a.circleX = static_cast<float>(a.givenCircleX) + p.originShiftX;
  a.circleY = static_cast<float>(a.givenCircleY) + p.originShiftY;
  a.circleRadius = static_cast<float>(a.givenCircleRadius);
}

void SCLPAX(int ioff) {
  AxisState& a = state().axis;
  // Nothing changes and nothing is stroked here, so neither the save nor the restore happens.
  if (a.projectedInto3d != 0 || a.clipHold != 0) return;
  QQSTRK();
  LineState& l = state().line;
  constexpr int kNone = 1, kCircle = 2;
  if (ioff == 0) {
    a.savedClip = {l.clipXmin, l.clipYmin, l.clipXmax, l.clipYmax};
    // Polar axes clip to the circle in every mode except kNone.
    if (a.clipMode == kCircle || (a.clipMode != kNone && a.polar != 0)) {
      l.circleClip = 1;
      l.circleX = a.circleX;
      l.circleY = a.circleY;
      l.circleRadius = a.circleRadius;
    } else if (a.clipMode != kNone) {
      l.circleClip = 0;
      // The window is the intersection, so an axis system only ever narrows the window already in
      // force.
      l.clipXmin = std::max(l.clipXmin, a.clipLeft);
      l.clipYmin = std::max(l.clipYmin, a.clipTop);
      l.clipXmax = std::min(l.clipXmax, a.clipRight);
      l.clipYmax = std::min(l.clipYmax, a.clipBottom);
    }
  } else if (ioff == 1 && a.clipMode != kNone) {
    l.clipXmin = a.savedClip[0];
    l.clipYmin = a.savedClip[1];
    l.clipXmax = a.savedClip[2];
    l.clipYmax = a.savedClip[3];
    l.circleClip = 0;
  }
  if (Device* d = state().device.device.get()) {
    // The window of an axis system off the page is empty; the output gets it empty at the
    // page's edge instead of turned over and far off (beyond the outputs' number fields).
    const PageState& p = state().page;
    // x2 is clamped to [x1, nxp], so the device never gets a reversed window; clipXmin = -50 with
    // clipXmax = -10 gives 0 to 0.
    const int x1 = std::clamp(l.clipXmin, 0, p.nxp), y1 = std::clamp(l.clipYmin, 0, p.nyp);
    d->clip(x1, y1, std::clamp(l.clipXmax, x1, p.nxp), std::clamp(l.clipYmax, y1, p.nyp), ioff == 0);
  }
}

}  // namespace miralt::detail
