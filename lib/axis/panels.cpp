// Panels: a grid of axis systems on one page, each placed so that its ticks, labels, names
// and title stay inside its own cell.
#include <algorithm>
#include <string>

#include "axis/panels.h"

#include "axis/axis_drawing.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

constexpr int kLowerX = 0, kRightY = 1, kUpperX = 2, kLeftY = 3;

// The widest label of an axis is not known before GRAF: a negative number of four integer
// digits with the axis' decimals stands in for it.
int labelWidthEstimate(const AxisSettings& s) {
  std::string sample = "-8888";
  if (s.digits > 0) sample += '.' + std::string(static_cast<std::size_t>(std::min(s.digits, 8)), '8');
  return NLMESS(sample);
}

// Room beyond the axis line on one side, with estimated label widths.
int sideRoom(int side) {
  const AxisState& a = state().axis;
  const int iax = side == kLowerX || side == kUpperX ? 1 : 2;
  const AxisSettings& s = a.axes[static_cast<std::size_t>(iax - 1)];
  const int labels = labelsAcross(s, iax) ? labelWidthEstimate(s) : labelLineHeight(s);
  return sideExtent(s, a.sides[static_cast<std::size_t>(side)], labels);
}

// Sets the axis position and lengths for panel k of the grid; false, with a warning, when
// the panel has no room for its labels, names and title.
bool placePanel(int nrows, int ncols, int k) {
  AxisState& a = state().axis;
  const PageState& p = state().page;
  const auto& m = a.panelMargins;  // left, right, top, bottom
  // Wide: margins may be any size.
  const long long cellW = (p.nxp - static_cast<long long>(m[0]) - m[1]) / ncols;
  const long long cellH = (p.nyp - static_cast<long long>(m[2]) - m[3]) / nrows;
  const int row = (k - 1) / ncols, col = (k - 1) % ncols;
  const long long cellX = m[0] + col * cellW, cellY = m[2] + row * cellH;
  // A gap of two character heights keeps the texts of neighbouring panels apart.
  const int gap = 2 * state().text.height;
  // Labels at the ends of an axis reach past it by half a label.
  const int endX = state().axis.axes[0].labelType != 0 ? labelWidthEstimate(state().axis.axes[0]) / 2 : 0;
  const int endY = state().axis.axes[1].labelType != 0 ? state().text.height / 2 : 0;
  const int left = std::max(sideRoom(kLeftY), endX) + gap / 2;
  const int right = std::max(sideRoom(kRightY), endX) + gap / 2;
  const TitleRoom titles = titleRoom();
  const int top = std::max({sideRoom(kUpperX), titles.above, endY}) + gap / 2;
  const int bottom = std::max({sideRoom(kLowerX), titles.below, endY}) + gap / 2;
  const long long nxl = cellW - left - right, nyl = cellH - top - bottom;
  if (nxl < 2 || nyl < 2) {
    QQSERR("Panel too small for its labels, names and title");
    WARNI1(184, k);
    return false;
  }
  a.nxa = static_cast<int>(cellX + left) - static_cast<int>(p.originShiftX);
  a.nya = static_cast<int>(cellY + cellH - 1 - bottom) - static_cast<int>(p.originShiftY);
  a.originAnchored = 0;
  a.nxl = static_cast<int>(nxl);
  a.nyl = static_cast<int>(nyl);
  return true;
}

}  // namespace

void layOutPendingPanel() {
  AxisState& a = state().axis;
  const auto [nrows, ncols, k] = a.panel;
  if (k == 0) return;
  a.panel = {};
  placePanel(nrows, ncols, k);
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void PANEL(int nrows, int ncols, int k) {
  if (JQQLEV(1, 1, "PANEL") != 0) return;
  if (JQQVAL(nrows, 1, 100) != 0 || JQQVAL(ncols, 1, 100) != 0 || JQQVAL(k, 1, nrows * ncols) != 0)
    return;
  AxisState& a = state().axis;
  a.panel = {};
  if (placePanel(nrows, ncols, k)) a.panel = {nrows, ncols, k};
}

void PANMRG(int nleft, int nright, int ntop, int nbottom) {
  CHKINI("PANMRG");
  for (const int v : {nleft, nright, ntop, nbottom})
    if (JQQVAL(v, 0, -1) != 0) return;
  state().axis.panelMargins = {nleft, nright, ntop, nbottom};
}

}  // namespace miralt
