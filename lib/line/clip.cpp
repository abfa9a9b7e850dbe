// Clipping of points and segments against the rectangle or circle of the line state.
#include <cmath>

#include "core/four_floats.h"
#include "core/state.h"
#include "device/primitives.h"
#include "line/geometry.h"
#include "line/pipeline.h"

namespace miralt::detail {

namespace {

// Points up to 0.001 beyond an edge of the clipping rectangle still count as inside.
constexpr float kClipTolerance = 0.001f;
constexpr float kCircleTolerance = 0.1f;
constexpr int kBisectionSteps = 20;

// Returns 1 below lo, 2 within and 3 above. A coordinate that is not a number fails both tests and
// gets 3.
int regionCode(float v, int lo, int hi) {
  if (v < lo - kClipTolerance) return 1;
  if (v <= hi + kClipTolerance) return 2;
  return 3;
}

void clipRectangle(const LineState& l, float x1, float y1, float x2, float y2) {
  bool startMoved = false;
  // Each pass puts one end on an edge; four passes settle any finite segment, so further
  // passes only happen for coordinates that are not numbers.
  for (int pass = 0;; ++pass) {
    int kx1, ky1, kout1, kx2, ky2, kout2;
    CHKVAL(x1, y1, kx1, ky1, kout1, l.clipXmin, l.clipYmin, l.clipXmax, l.clipYmax);
    CHKVAL(x2, y2, kx2, ky2, kout2, l.clipXmin, l.clipYmin, l.clipXmax, l.clipYmax);
    if (kout1 == 0 && kout2 == 0) break;
    // Both ends beyond the same edge means the segment misses the window and nothing is drawn.
    // Stopping at pass 8 ends the loop for coordinates that never settle.
    if ((kx1 == kx2 && kx1 != 2) || (ky1 == ky2 && ky1 != 2) || pass == 8) return;
    // The first end is cut while it is outside, then the second. An end outside in x is cut to the
    // x edge first, and a later pass handles y if that end is still out.
    const bool first = kout1 != 0;
    float& x = first ? x1 : x2;
    float& y = first ? y1 : y2;
    const int kx = first ? kx1 : kx2, ky = first ? ky1 : ky2;
    startMoved = startMoved || first;
    if (kx != 2) {
      const float edge = static_cast<float>(kx == 1 ? l.clipXmin : l.clipXmax);
      y = YCUT(x1, y1, x2, y2, edge);
      x = edge;
    } else {
      const float edge = static_cast<float>(ky == 1 ? l.clipYmin : l.clipYmax);
      x = XCUT(x1, y1, x2, y2, edge);
      y = edge;
    }
  }
  // Only a cut first end needs a pen move (code 3). Otherwise the line continues from where the
  // pen already is.
  if (startMoved) XJDRAW(x1, y1, 3);
  XJDRAW(x2, y2, 2);
}

void clipCircle(const LineState& l, float x1, float y1, float x2, float y2) {
  const float r = l.circleRadius;
  const auto distance = [&](float x, float y) { return std::hypot(x - l.circleX, y - l.circleY); };
  const bool in1 = distance(x1, y1) <= r, in2 = distance(x2, y2) <= r;
  if (in1 && in2) {
    XJDRAW(x2, y2, 2);
    return;
  }
  // A segment with an end outside whose length, measured as |dx| + |dy|, is below 0.1 is dropped.
  if (std::fabs(x1 - x2) + std::fabs(y1 - y2) < kCircleTolerance) return;
  if (!in1 && !in2) {
    float xs[2], ys[2];
    int n;
    // CUTCRC gets the ends relative to the circle centre, and its points are shifted back before
    // drawing.
    CUTCRC(r, r, x1 - l.circleX, y1 - l.circleY, x2 - l.circleX, y2 - l.circleY, xs, ys, n);
    if (n < 2) return;
    const auto onSegment = [&](float x, float y) {
      x += l.circleX, y += l.circleY;
      return x >= std::fmin(x1, x2) - kClipTolerance && x <= std::fmax(x1, x2) + kClipTolerance &&
             y >= std::fmin(y1, y2) - kClipTolerance && y <= std::fmax(y1, y2) + kClipTolerance;
    };
    // Crossings outside the segment's bounding box lie on the extended line beyond both ends, so
    // nothing of the segment is inside.
    if (!onSegment(xs[0], ys[0]) || !onSegment(xs[1], ys[1])) return;
    XJDRAW(xs[0] + l.circleX, ys[0] + l.circleY, 3);
    XJDRAW(xs[1] + l.circleX, ys[1] + l.circleY, 2);
    return;
  }
  // One end inside: bisect towards the circle.
  float xi = in1 ? x1 : x2, yi = in1 ? y1 : y2;
  float xo = in1 ? x2 : x1, yo = in1 ? y2 : y1;
  float xm = xo, ym = yo;
  // The inside end moves outward and the outside end inward. The loop stops after 20 halvings,
  // which narrows a gap of 100 to about 0.0001, or once the midpoint lies within 0.1 of the
  // circle.
  for (int step = 0; step < kBisectionSteps; ++step) {
    xm = (xi + xo) * 0.5f;
    ym = (yi + yo) * 0.5f;
    const float d = distance(xm, ym);
    if (d > r) {
      xo = xm, yo = ym;
    } else {
      xi = xm, yi = ym;
    }
    if (std::fabs(d - r) < kCircleTolerance) break;
  }
  // From an inside start the pen just draws to the crossing; from an outside start it first moves
  // to the crossing and then draws to the second end.
  if (in1) {
    XJDRAW(xm, ym, 2);
  } else {
    XJDRAW(xm, ym, 3);
    XJDRAW(x2, y2, 2);
  }
}

}  // namespace

void CHKVAL(float x, float y, int& kx, int& ky, int& kout, int nxmin, int nymin, int nxmax,
            int nymax) {
  kx = regionCode(x, nxmin, nxmax);
  ky = regionCode(y, nymin, nymax);
  // kout counts the axes on which the point lies outside: 0, 1 or 2.
  kout = (kx != 2) + (ky != 2);
}

int JQQCLP(float x, float y) {
  const LineState& l = state().line;
  if (l.circleClip) return std::hypot(x - l.circleX, y - l.circleY) > l.circleRadius;
  int kx, ky, kout;
  CHKVAL(x, y, kx, ky, kout, l.clipXmin, l.clipYmin, l.clipXmax, l.clipYmax);
  return kout != 0;
}

// Returns the index of the first point from index from onwards that JQQCLP reports outside, or n
// when there is none.
int firstOutside(const float* x, const float* y, int from, int n) {
  const LineState& l = state().line;
  if (l.circleClip) {
    while (from < n && !JQQCLP(x[from], y[from])) ++from;
    return from;
  }
  // JQQCLP's test with the bounds widened once, not per point; four points at a time while
  // all four are inside (a point that is not a number is outside).
  const float xlo = l.clipXmin - kClipTolerance, xhi = l.clipXmax + kClipTolerance;
  const float ylo = l.clipYmin - kClipTolerance, yhi = l.clipYmax + kClipTolerance;
  for (; from + 4 <= n; from += 4) {
    const FourFloats xs = fourAt(x + from), ys = fourAt(y + from);
    const auto inside = (xs >= xlo) & (xs <= xhi) & (ys >= ylo) & (ys <= yhi);
    if (!(inside[0] & inside[1] & inside[2] & inside[3])) break;
  }
  // Finishes the points after a failed group of four, and fewer than four at the end. The
  // comparisons are written so that a coordinate that is not a number fails them and ends the run.
  while (from < n && !(x[from] < xlo) && x[from] <= xhi && !(y[from] < ylo) && y[from] <= yhi)
    ++from;
  return from;
}

void CLIP2D(float x1, float y1, float x2, float y2) {
  const LineState& l = state().line;
  if (l.circleClip) {
    clipCircle(l, x1, y1, x2, y2);
  } else {
    clipRectangle(l, x1, y1, x2, y2);
  }
}

}  // namespace miralt::detail
