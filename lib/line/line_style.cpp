// Dash patterns and line widths.
#include <algorithm>
#include <array>
#include <span>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/line_state.h"
#include "line/line_style.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

struct Pattern {
  int count;
  std::array<int, 4> lengths;
};

// Lengths in plot units at resolution factor 1. Only the first count entries of each pattern are
// used.
constexpr std::array<Pattern, 8> kPatterns = {{
    {1, {1}},               // solid
    {2, {1, 10}},           // dotted
    {2, {10, 10}},          // dashed
    {4, {30, 15, 10, 15}},  // long dash, short dash
    {4, {1, 15, 15, 15}},   // dot, dash
    {2, {20, 15}},          // medium dashes
    {2, {1, 20}},           // sparse dots
    {2, {30, 20}},          // long dashes
}};

// A new pattern; the walk starts at its first element.
template <typename Lengths>
void setPattern(const Lengths& lengths, int count) {
  // The pending line is stroked in the old pattern, so the new one applies only to later points.
  QQSTRK();
  LineState& l = state().line;
  // count may be at most 10, the size of l.dash. MYLINE checks this, and the built-in patterns use
  // at most 4.
  std::copy_n(lengths.begin(), count, l.dash.begin());
  l.dashCount = count;
  restartDash();
}

}  // namespace

DashPattern builtinDash(int ntyp) {
  const Pattern& p = kPatterns[static_cast<std::size_t>(ntyp)];
  const float r = state().line.resolution;
  DashPattern d{{}, p.count, ntyp};
  // Each length is divided by r and rounded, but never drops below 1. At r = 2, dashed {10, 10}
  // becomes {5, 5}; at r = 4 a dot of length 1 gives 0.75, which truncates to 0 and is raised back
  // to 1.
  for (std::size_t k = 0; k < static_cast<std::size_t>(p.count); ++k)
    d.lengths[k] = std::max(1, static_cast<int>(static_cast<float>(p.lengths[k]) / r + 0.5f));
  return d;
}

DashPattern currentDash() {
  const LineState& l = state().line;
  return {l.dash, l.dashCount, l.lineType};
}

void setDash(const DashPattern& p) {
  setPattern(p.lengths, p.count);
  state().line.lineType = p.lineType;
}

void applyLineWidth(int nwidth) {
  QQSTRK();
  state().line.width = nwidth;
  // The width is stored even when there is no device.
  if (Device* d = state().device.device.get()) d->lineWidth(nwidth);
}

void resetLineState() {
  LineState& l = state().line;
  l.bufferCount = 0;
  l.startJoined = l.endJoined = 0;
  l.currentX = l.currentY = 0.f;
  l.startPending = 0;
  l.parallelOffset = 0.f;
  l.affineOn = 0;
  l.circleClip = 0;
  l.clipXmin = l.clipYmin = 0;
  l.clipXmax = state().page.nxp;
  l.clipYmax = state().page.nyp;
  l.hardwareWidth = 0;
  l.capMode = 0;
  l.mitreLimit = 5.f;
  // The curve and bar settings go back to their defaults as whole blocks.
  l.curve = CurveState{};
  l.bars = BarState{};
  // The dash pattern and width are reset through the public setters, so the device also learns the
  // width. The window above uses the page extent, which must already be set.
  LINTYP(0);
  LINWID(1);
}

}  // namespace miralt::detail

namespace miralt {

void LINTYP(int ntyp) {
  using namespace detail;
  CHKINI("LINTYP");
  // Only 0 to 7 pass, matching kPatterns, which builtinDash indexes unchecked.
  if (JQQVAL(ntyp, 0, 7) != 0) return;
  setDash(builtinDash(ntyp));
}

void MYLINE(const int* nray, int n) {
  using namespace detail;
  CHKINI("MYLINE");
  // Every element is checked before setPattern runs, so one rejected element keeps the old
  // pattern. lineType is not changed here.
  if (JQQVAL(n, 1, 10) != 0) return;
  for (int i = 0; i < n; ++i) {
    if (JQQVAL(nray[i], 1, -1) != 0) return;
  }
  setPattern(std::span(nray, static_cast<std::size_t>(n)), n);
}

void LINWID(int nwidth) {
  using namespace detail;
  CHKINI("LINWID");
  // A width outside 1 to 32000 gives warning 2 and keeps the current width.
  if (nwidth < 1 || nwidth > 32000) {
    WARNIN(2);
    return;
  }
  applyLineWidth(nwidth);
}

}  // namespace miralt
