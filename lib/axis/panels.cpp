// Panels: a grid of axis systems on one page, each placed so that its ticks, labels, names
// and title stay inside its own cell.
#include <algorithm>
#include <string>

#include "axis/panels.h"

#include "axis/axis_drawing.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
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

// Room beyond the axis line on one side: ticks, labels and the name in force.
int sideRoom(int side) {
  const AxisState& a = state().axis;
  const int iax = side == kLowerX || side == kUpperX ? 0 : 1;
  const AxisSettings& s = a.axes[static_cast<std::size_t>(iax)];
  const int setting = a.sides[static_cast<std::size_t>(side)];
  int room = setting >= 2 ? tickExtent(s, a.majorTick) : 0;
  if (s.labelType != 0 && setting >= 3) {
    const bool vertical = s.labelOrientation == 1 || s.labelOrientation == 2;
    const bool across = iax == 0 ? vertical : !vertical;  // labels lying across the axis
    room += s.labelDistance + (across ? labelWidthEstimate(s) : state().text.height);
  }
  if (setting == 4 && !trimmed(s.name).empty()) {
    int above = 0, below = 0;  // the name's own reach, descenders included
    nameExtents(s.name, a.nameHeight, above, below);
    room += s.nameDistance + above + below;
  }
  return room;
}

// Room above the axis system for the title lines in force, as TITLE places them.
int titleRoom() {
  const AxisState& a = state().axis;
  const int h = a.titleHeight != 0 ? a.titleHeight : state().text.height;
  for (int i = 1; i <= 4; ++i) {
    if (trimmed(a.titleLines[static_cast<std::size_t>(i - 1)]).empty()) continue;
    if (a.titlePosition != 0) return 0;  // titles below the axis system are not placed here
    return static_cast<int>(static_cast<float>(3 * h) +
                            static_cast<float>(h) * a.titleSpacing * static_cast<float>(4 - i)) +
           a.titleDistance;
  }
  return 0;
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
  const int top = std::max({sideRoom(kUpperX), titleRoom(), endY}) + gap / 2;
  const int bottom = std::max(sideRoom(kLowerX), endY) + gap / 2;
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
