// The start-and-connect stage: page-origin shift, parallel offset and the dash walk.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/state.h"
#include "line/geometry.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"
#include "line/window_reach.h"

namespace miralt::detail {

namespace {

void penTo(const LineState& l, float x, float y) {
  if (l.dashPen == 0) {
    QQDRAW(x, y);
  } else {
    QQMOVE(x, y);
  }
}

// The stretch of the piece from (x0, y0) to (x1, y1) whose dashes can show on the page: the
// part within the clipping window widened by a straight line's reach, as distances from
// (x0, y0) for a piece of the given length; the ends as the output gets them. Empty (from ==
// to == length) when no part can show. Only the dashes at the piece's ends can turn a
// corner, and the walk never steps over those.
std::pair<double, double> visibleStretch(const LineState& l, float x0, float y0, float x1,
                                         float y1, float length) {
  const Box box = straightReachBox(l);
  const double xmin = box.xmin, ymin = box.ymin, xmax = box.xmax, ymax = box.ymax;
  // Liang-Barsky: the parameter range of the piece inside the widened window.
  double t0 = 0.0, t1 = 1.0;
  const double dx = double{x1} - x0, dy = double{y1} - y0;
  const double edges[4][2] = {{-dx, x0 - xmin}, {dx, xmax - x0}, {-dy, y0 - ymin}, {dy, ymax - y0}};
  for (const auto& [p, q] : edges) {
    if (p == 0.0) {
      if (q < 0.0) t0 = 1.0, t1 = 0.0;
      continue;
    }
    const double t = q / p;
    if (p < 0.0) t0 = std::max(t0, t);
    if (p > 0.0) t1 = std::min(t1, t);
  }
  if (!(t0 <= t1)) return {length, length};
  return {t0 * length, t1 * length};
}

// Whether the piece (ends as the output gets them) lies wholly on what its run has
// painted: then it shows nothing new.
bool heldInRun(const LineState& l, float x0, float y0, float x1, float y1) {
  if (!l.runCoverage) return false;
  const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
  bool held = false;
  paintedInRun(xs, ys, 2, &held);
  return held;
}

// Hidden stretches of up to this many elements are walked step by step, so the dashes
// after them land exactly where the walk has always put them; once a run has walked its
// budget of hidden elements, longer ones than a period are stepped over too.
constexpr double kStepwiseElements = 1024.0;

// The dash pattern until element and pen repeat together: its length and element count.
struct Period {
  double length = 0.0, elements = 0.0;
};

Period patternPeriod(const LineState& l) {
  Period p;
  for (int i = 0; i < l.dashCount; ++i) p.length += l.dash[static_cast<std::size_t>(i)];
  p.elements = l.dashCount;
  if (l.dashCount % 2 != 0) p.length *= 2.0, p.elements *= 2.0;
  return p;
}

}  // namespace

void restartDash() {
  LineState& l = state().line;
  l.dashElement = 1;
  l.dashPen = 0;
  l.dashRemainder = static_cast<float>(l.dash[0]);
}

void STRTQQ(float x, float y) {
  const PageState& p = state().page;
  LineState& l = state().line;
  l.currentX = x + p.originShiftX;
  l.currentY = y + p.originShiftY;
  if (l.parallelOffset == 0.f) {
    QQMOVE(l.currentX, l.currentY);
  } else {
    l.startPending = 1;
  }
}

namespace {

// CONNQQ of a dashed or sideways-offset line.
void connectWalked(LineState& l, float qx, float qy) {
  float px = l.currentX, py = l.currentY;
  l.currentX = qx, l.currentY = qy;
  const float dx = qx - px, dy = py - qy;  // y taken upwards
  const float a = directionAngle(dx, dy);
  const float cosA = std::cos(a), sinA = std::sin(a);

  float ex = qx, ey = qy;
  if (const float o = l.parallelOffset; o != 0.f) {
    px -= o * sinA, py -= o * cosA;
    ex -= o * sinA, ey -= o * cosA;
    if (l.startPending) {
      QQMOVE(px, py);
      l.startPending = 0;
    } else {
      penTo(l, px, py);  // joins the end of the previous offset segment
    }
  }
  if (l.dashCount <= 1) {  // solid; a pattern without elements draws solid too
    QQDRAW(ex, ey);
    return;
  }
  const float total = std::fabs(dy) < kZeroThreshold ? std::fabs(dx) : std::fabs(dy / sinA);
  if (!std::isfinite(total)) {
    penTo(l, ex, ey);
    return;
  }
  // Whole periods of the pattern that cannot show are stepped over at once, so a piece
  // that runs far off the page, or over what the run has painted, costs no more than the
  // dashes that land on it.
  const float x0 = px, y0 = py;
  float ax = x0, ay = y0, bx = ex, by = ey;
  if (l.affineOn) BTRF01(ax, ay), BTRF01(bx, by);
  auto [visibleFrom, visibleTo] = visibleStretch(l, ax, ay, bx, by, total);
  if (visibleFrom < visibleTo && heldInRun(l, ax, ay, bx, by)) visibleFrom = visibleTo = total;
  const Period period = patternPeriod(l);
  float length = total;
  double walked = 0.0;
  // Elements that cannot show are stepped along without drawing (the first may continue a
  // dash round the corner before it). A dash after them starts afresh where it starts.
  bool skipped = false;
  while (length >= l.dashRemainder) {
    const float r = l.dashRemainder;
    const float sx = px, sy = py;
    px += r * cosA;
    py -= r * sinA;
    if (walked > 0.0 && (walked + r < visibleFrom || walked > visibleTo)) {
      skipped = true;
      --l.runStepwise;
    } else {
      if (skipped && l.dashPen == 0) QQMOVE(sx, sy);
      skipped = false;
      penTo(l, px, py);
    }
    l.dashElement = l.dashElement % l.dashCount + 1;
    l.dashPen ^= 1;
    length -= r;
    walked += r;
    l.dashRemainder = static_cast<float>(l.dash[static_cast<std::size_t>(l.dashElement - 1)]);
    const double hiddenTo = walked < visibleFrom ? visibleFrom : walked > visibleTo ? total : walked;
    const double periods = std::floor((hiddenTo - walked - l.dashRemainder) / period.length);
    if (periods * period.elements > (l.runStepwise > 0 ? kStepwiseElements : 0.0)) {
      walked += periods * period.length;
      px = static_cast<float>(x0 + walked * cosA);
      py = static_cast<float>(y0 - walked * sinA);
      length = static_cast<float>(total - walked);
      skipped = true;
    }
  }
  if (skipped && l.dashPen == 0) QQMOVE(px, py);
  penTo(l, ex, ey);
  l.dashRemainder -= length;
}

}  // namespace

void CONNQQ(float x, float y) { connectPoints(&x, &y, 1); }

void connectPoints(const float* x, const float* y, int n) {
  if (n <= 0) return;
  const StrokeRun run;
  const PageState& p = state().page;
  LineState& l = state().line;
  const float dx = p.originShiftX, dy = p.originShiftY;
  if (l.dashCount <= 1 && l.parallelOffset == 0.f) {
    drawShifted(x, y, n, dx, dy);
    l.currentX = x[n - 1] + dx, l.currentY = y[n - 1] + dy;
    return;
  }
  for (int i = 0; i < n; ++i) connectWalked(l, x[i] + dx, y[i] + dy);
}

}  // namespace miralt::detail
