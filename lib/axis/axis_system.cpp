/*
 * Opens and closes a two-dimensional axis system. GRAF checks its eight values, fixes the scaling,
 * places a crossed system's origin and centres the page origin when asked, sets the clipping
 * window, then draws background, sides and frame. GRAF raises the level to 2 and puts it back to 1
 * on every failing path; ENDGRF returns it to 1 after releasing held clipping. NEWORI measures how
 * far ticks, labels, names and titles reach beyond each side, so the centred shift includes them.
 */
#include "axis/axis_system.h"

#include <algorithm>
#include <cmath>

#include "axis/axis_drawing.h"
#include "axis/clipping.h"
#include "axis/labels.h"
#include "axis/panels.h"
#include "axis/scaling.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "line/device_shapes.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Side numbers as SGRAFP takes them; minus one they index the sides array, whose order they must
// match.
constexpr int kLowerX = 1, kRightY = 2, kUpperX = 3, kLeftY = 4;

void error(int n, std::string_view text) {
  QQSERR(text);
  WARNIN(n);
}

struct GrafValues {
  float a, e, or_, step;
};

// SGRAFP(side, 0) applies that side's setting before DAXIS and SGRAFP(side, 1) undoes it, so each
// draw must stay between the pair.
void drawSide(int side, const GrafValues& v, int nl, int iflag, int nx, int ny, int iax) {
  SGRAFP(side, 0);
  const AxisSettings& s = state().axis.axes[static_cast<std::size_t>(iax - 1)];
  DAXIS(v.a, v.e, v.or_, v.step, nl, s.name, iflag, nx, ny, s.scaling, iax);
  SGRAFP(side, 1);
}

// Extent of one side beyond the axis line, with the widths of the labels that GRAF will draw.
int sideExtent(int side, const GrafValues& v, int iax) {
  const AxisState& st = state().axis;
  const AxisSettings& s = st.axes[static_cast<std::size_t>(iax - 1)];
  const int setting = st.sides[static_cast<std::size_t>(side - 1)];
  // Labels lying across the axis reach out by their widest text, which MAXNUY measures from the
  // label values; otherwise they reach out by their line height.
  int labels = labelLineHeight(s);
  if (s.labelType != 0 && setting >= 3 && labelsAcross(s, iax))
    MAXNUY(v.a, v.e, v.or_, v.step, iax, labels);
  return sideExtent(s, setting, labels);
}

}  // namespace

void ERRAXS(float a, float e, float or_, float step, int nl, int nx, int ny, int& ierr) {
  const PageState& p = state().page;
  const float eps = state().axis.eps;
  ierr = 0;
  // All tests run, so every problem is warned; only the range, step and length set ierr, while
  // position and direction problems just warn.
  if (std::fabs(e - a) < eps) {
    WARNIN(10);
    ierr = 1;
  }
  if (std::fabs(step) < eps) {
    WARNIN(9);
    ierr = 1;
  }
  if (nl < 2) {
    WARNIN(11);
    ierr = 1;
  }
  const int x = nx + static_cast<int>(p.originShiftX);
  if (x < 0) WARNI1(4, x);
  const int y = ny + static_cast<int>(p.originShiftY);
  if (y < 0) WARNI1(5, y);
  // The first label must lie inside the range and the step must point the same way: a 0, e 10 with
  // step -2 gives warning 50.
  if (a < e) {
    if (or_ < a || or_ > e) WARNIN(12);
    if (step < 0.f) WARNIN(50);
  } else {
    if (or_ > a || or_ < e) WARNIN(12);
    if (step > 0.f) WARNIN(50);
  }
}

void NEWORI() {
  AxisState& st = state().axis;
  PageState& p = state().page;
  const AxisScale& sx = st.scale[0];
  const AxisScale& sy = st.scale[1];
  const GrafValues x{sx.first, sx.last, sx.firstLabel, sx.step};
  const GrafValues y{sy.first, sy.last, sy.firstLabel, sy.step};
  int left = 0, right = 0, top = 0, bottom = 0;
  // With noAxes 2 nothing reaches out; the upper and right sides count only when secondary axes
  // are drawn.
  if (st.noAxes != 2) {
    bottom = sideExtent(kLowerX, x, 1);
    left = sideExtent(kLeftY, y, 2);
    if (st.secondaryAxesOff == 0) {
      top = sideExtent(kUpperX, x, 1);
      right = sideExtent(kRightY, y, 2);
    }
  }
  const TitleRoom titles = titleRoom();
  // Title lines need their room even where no axis reaches that far.
  top = std::max(top, titles.above);
  bottom = std::max(bottom, titles.below);
  // Example: nxp 2969, nxl 1980, left 200, right 0, nxa 494 gives 789 / 2 + 200 - 494 = 100,
  // leaving 394 units on both sides of the axes and their labels.
  p.originShiftX = static_cast<float>((p.nxp - st.nxl - left - right) / 2 + left - st.nxa);
  p.originShiftY = static_cast<float>((st.nyl + p.nyp + top + bottom) / 2 - bottom - st.nya);
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void GRAF(float xa, float xe, float xor_, float xstp, float ya, float ye, float yor, float ystp) {
  if (JQQLEV(1, 1, "GRAF") != 0) return;
  layOutPendingPanel();
  // A NaN or infinite value is rejected before the level or any scaling changes.
  for (float v : {xa, xe, xor_, xstp, ya, ye, yor, ystp})
    if (!std::isfinite(v)) return QQERROR(2, "Parameter is not a finite number");
  CoreState& c = state().core;
  AxisState& st = state().axis;
  // Set before scaling; each failing path below puts it back to 1.
  c.level = 2;
  st.polar = 0;
  GSCALE(xa, xe, xor_, xstp, 1);
  GSCALE(ya, ye, yor, ystp, 2);
  const int nx = 1 - static_cast<int>(state().page.originShiftX);
  const int ny = 1 - static_cast<int>(state().page.originShiftY);
  int xerr = 0, yerr = 0;
  ERRAXS(xa, xe, xor_, xstp, 2, nx, ny, xerr);
  ERRAXS(ya, ye, yor, ystp, 2, nx, ny, yerr);
  if (xerr != 0 || yerr != 0) {
    c.level = 1;
    return;
  }
  if (st.crossed != 0 && (st.axes[0].scaling == 1 || st.axes[1].scaling == 1)) {
    error(150, "Crossed axis systems must have linear scaling");
    c.level = 1;
    return;
  }
  SXYSCL(xa, xe, xor_, xstp, ya, ye, yor, ystp);

  if (st.crossed != 0) {
    const AxisScale& sx = st.scale[0];
    const AxisScale& sy = st.scale[1];
    // Both ranges must contain zero within eps, since the axes cross at the user origin.
    if (sx.maximum + st.eps < 0.f || sy.minimum - st.eps > 0.f || sx.minimum - st.eps > 0.f ||
        sy.maximum + st.eps < 0.f) {
      error(151, "No origin found for crossed axis system");
      c.level = 1;
      return;
    }
    if (st.originAnchored == 1) {
      // Moves the system so that x 0 stays at userOriginX: xa -5, xe 5, nxl 1001 and userOriginX
      // 1000 give nxa 1000 - 500 = 500.
      st.nxa = static_cast<int>(xa * static_cast<float>(st.nxl - 1) / (xe - xa) +
                                static_cast<float>(st.userOriginX));
      st.nya = static_cast<int>(static_cast<float>(st.nyl + st.userOriginY - 1) -
                                ye * static_cast<float>(st.nyl - 1) / (ye - ya));
      // The scale origins are refreshed because SXYSCL used the positions from before the move.
      st.scale[0].origin = static_cast<float>(st.nxa);
      st.scale[1].origin = static_cast<float>(st.nya);
    } else {
      const PageState& p = state().page;
      st.userOriginX = NXPOSN(0.f);
      const int oy = NYPOSN(0.f);
      st.userOriginY = p.callerY(oy);
    }
  }
  // Centring is done once: state 2 keeps later GRAF calls from shifting the origin again.
  if (st.centring == 1 && st.projectedInto3d == 0) {
    NEWORI();
    st.centring = 2;
  }
  // Clipping is set even when no axes are drawn.
  SETCLP(st.nxl, st.nyl);
  if (st.noAxes != 0) return;

  if (st.background != -1) {
    const int saved = state().colour.current;
    // nya is the lower edge and y grows downwards, so the top is nya - nyl + 1.
    DBOX(st.nxa, st.nya - st.nyl + 1, st.nxl, st.nyl, st.background);
    // The caller's colour is restored after the background fill.
    SETCLR(saved);
  }
  const GrafValues x{xa, xe, xor_, xstp};
  const GrafValues y{ya, ye, yor, ystp};
  // A crossed system draws only the lower x and left y axes, through the user origin.
  if (st.crossed != 0) {
    drawSide(kLowerX, x, st.nxl, 0, st.nxa, st.userOriginY, 1);
    drawSide(kLeftY, y, st.nyl, 1, st.userOriginX, st.nya, 2);
    return;
  }
  drawSide(kLowerX, x, st.nxl, 0, st.nxa, st.nya, 1);
  drawSide(kLeftY, y, st.nyl, 1, st.nxa, st.nya, 2);
  if (st.secondaryAxesOff == 0) {
    // The upper x axis runs along the top row and the right y axis along the last column.
    drawSide(kUpperX, x, st.nxl, 1, st.nxa, st.nya - st.nyl + 1, 1);
    drawSide(kRightY, y, st.nyl, 0, st.nxa + st.nxl - 1, st.nya, 2);
  }
  if (st.frameThickness != 0) {
    // The colour guard restores the current colour when the block ends.
    const AxisColour colour(st.frameColour, state().colour.current);
    DFRAME(st.nxa, st.nya - st.nyl + 1, st.nxl, st.nyl, st.frameThickness, 0.f);
  }
}

void ENDGRF() {
  if (JQQLEV(2, 3, "ENDGRF") != 0) return;
  AxisState& st = state().axis;
  if (st.clipHold != 0) {
    st.clipHold = 0;
    const int mode = st.clipMode;
    // clipMode is zeroed only around SCLPAX(1) and restored after, so the chosen mode stays for
    // the next axis system.
    st.clipMode = 0;
    SCLPAX(1);
    st.clipMode = mode;
  }
  state().core.level = 1;
  if (st.sendAfterAxisSystem == 1) SENDBF();
}

}  // namespace miralt
