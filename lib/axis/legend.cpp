// Legends: the entries the curves recorded, with their texts, in a box at a corner of the
// axis system, beside it or at a given point.
#include <algorithm>

#include "axis/axis_drawing.h"
#include "colour/colour.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "axis/curve.h"
#include "line/device_shapes.h"
#include "line/line_style.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

constexpr int kAtPoint = 6;

LegendState& legend() { return state().axis.legend; }

// The box of a legend and the rows inside it, in plot coordinates.
struct LegendLayout {
  int x = 0, y = 0, width = 0, height = 0;
  int pad = 0, sample = 0, gap = 0, row = 0;
};

LegendLayout layout(int rows, int textWidth) {
  const AxisState& a = state().axis;
  const int h = state().text.height, symbol = state().line.curve.symbolSize;
  LegendLayout g;
  g.pad = h * 3 / 5;
  g.sample = 3 * h;
  g.gap = h * 4 / 5;
  g.row = std::max(h * 7 / 4, symbol + h / 2);
  g.width = 2 * g.pad + g.sample + g.gap + textWidth;
  g.height = 2 * g.pad + rows * g.row;
  const LegendState& s = legend();
  const int left = a.nxa, right = a.nxa + a.nxl - 1, top = a.nya - a.nyl + 1, bottom = a.nya;
  const bool atLeft = s.position == 2 || s.position == 4, atBottom = s.position == 3 || s.position == 4;
  g.x = atLeft ? left + h : right - h - g.width;
  g.y = atBottom ? bottom - h - g.height : top + h;
  if (s.position == 5) {  // beside the axis system, clear of the right axis' ticks
    g.x = right + tickExtent(a.axes[1], a.majorTick) + h;
    g.y = top;
  } else if (s.position == kAtPoint) {
    g.x = s.x, g.y = s.y;
  }
  return g;
}

// The sample of one entry: a short line in its dashes and width, its symbol on it. The
// legend draws at width 1 otherwise.
void drawSample(const LegendEntry& e, int x0, int x1, int y) {
  LineState& l = state().line;
  setColour(e.colour);
  if (e.mode != kSymbolsOnly) {
    if (e.width != 1) applyLineWidth(e.width);
    l.dash = e.dash;
    l.dashCount = e.dashCount;
    restartDash();
    STRTQQ(static_cast<float>(x0), static_cast<float>(y));
    CONNQQ(static_cast<float>(x1), static_cast<float>(y));
    if (e.width != 1) applyLineWidth(1);
    setDash(builtinDash(0));
  }
  if (e.mode != kLinesOnly) DSYMBL(e.symbol, static_cast<float>(x0 + x1) / 2.f, static_cast<float>(y));
}

// The caller's dash walk and width, given back when the legend is drawn.
class LineStateKept {
 public:
  LineStateKept() : dashes_(DashWalk::save(state().line)), width_(state().line.width) {}
  ~LineStateKept() {
    LineState& l = state().line;
    QQSTRK();
    if (l.width != width_) applyLineWidth(width_);
    dashes_.restore(l);
  }
  LineStateKept(const LineStateKept&) = delete;
  LineStateKept& operator=(const LineStateKept&) = delete;

 private:
  DashWalk dashes_;
  int width_;
};

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void LEGTXT(std::string_view cstr, int n) {
  CHKINI("LEGTXT");
  if (JQQVAL(n, 1, kLegendEntries) != 0) return;
  legend().texts[static_cast<std::size_t>(n - 1)] = trimmed(cstr);
}

void LEGTIT(std::string_view cstr) {
  CHKINI("LEGTIT");
  legend().title = trimmed(cstr);
}

void LEGPOS(std::string_view ckey) {
  CHKINI("LEGPOS");
  const int k = JQQIND("UR   UL   LR   LL   RIGH ", 5, ckey);
  if (k != 0) legend().position = k;
}

void LEGXY(int nx, int ny) {
  CHKINI("LEGXY");
  // Plot coordinates of any page size, short of sizes whose sums leave the integers.
  constexpr int kFar = 100000;
  if (JQQVAL(nx, 0, kFar) != 0 || JQQVAL(ny, 0, kFar) != 0) return;
  LegendState& s = legend();
  s.position = kAtPoint;
  s.x = nx, s.y = ny;
}

void LEGFRM(int nthk) {
  CHKINI("LEGFRM");
  // Bounded as FRMTHK: every unit of thickness is one more rectangle to draw.
  if (JQQVAL(nthk, 0, 1000) != 0) return;
  legend().frame = nthk;
}

void LEGBGD(int nclr) {
  CHKINI("LEGBGD");
  if (nclr < -1) return WARNI1(2, nclr);
  legend().background = nclr;
}

void LEGRES() {
  CHKINI("LEGRES");
  CurveState& c = state().line.curve;
  for (LegendEntry& e : c.legend) e = LegendEntry{};
  for (std::string& t : legend().texts) t.clear();
  // The next curve records entry 1 again.
  c.legendCurve = 0;
  c.legendPending = 1;
  c.sinceAdvance = 1;
  c.legendOverflowed = 0;
}

void LEGEND() {
  if (JQQLEV(2, 3, "LEGEND") != 0) return;
  const LegendState& s = legend();
  const CurveState& c = state().line.curve;
  int rows = 0, textWidth = NLMESS(s.title), orphans = 0;
  for (int i = 0; i < kLegendEntries; ++i) {
    const std::string& text = s.texts[static_cast<std::size_t>(i)];
    if (text.empty()) continue;
    if (c.legend[static_cast<std::size_t>(i)].recorded == 0) {
      ++orphans;
      continue;
    }
    ++rows;
    textWidth = std::max(textWidth, NLMESS(text));
  }
  if (orphans > 0) WARNI1(42, orphans);
  if (rows == 0) {
    QQSERR("No legend entry of a curve has a text");
    WARNIN(182);
    return;
  }
  const bool titled = !s.title.empty();
  const LegendLayout g = layout(rows + (titled ? 1 : 0), textWidth);
  const int colour = state().colour.current, h = state().text.height;
  const LineStateKept kept;
  // Texts and frame at the width of text, whatever LINWID the curves had; solid.
  if (state().line.width != 1) applyLineWidth(1);
  setDash(builtinDash(0));
  if (s.background != -1) DBOX(g.x, g.y, g.width, g.height, s.background);
  setColour(colour);
  if (s.frame > 0) DFRAME(g.x, g.y, g.width, g.height, s.frame, 0.f);
  const int textX = g.x + g.pad + g.sample + g.gap;
  int rowTop = g.y + g.pad;
  if (titled) {
    DTEXT(s.title, g.x + g.pad, rowTop + (g.row - h) / 2, 0, h);
    rowTop += g.row;
  }
  for (int i = 0; i < kLegendEntries; ++i) {
    const std::string& text = s.texts[static_cast<std::size_t>(i)];
    const LegendEntry& e = c.legend[static_cast<std::size_t>(i)];
    if (text.empty() || e.recorded == 0) continue;
    drawSample(e, g.x + g.pad, g.x + g.pad + g.sample, rowTop + g.row / 2);
    setColour(colour);
    DTEXT(text, textX, rowTop + (g.row - h) / 2, 0, h);
    rowTop += g.row;
  }
}

}  // namespace miralt
