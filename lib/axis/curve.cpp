#include "axis/curve.h"

#include <algorithm>
#include <cmath>

#include "axis/clipping.h"
#include "axis/curve_attributes.h"
#include "axis/scaling.h"
#include "core/four_floats.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/pipeline.h"
#include "line/single_precision.h"
#include "line/wide_lines.h"
#include "miralt.h"

namespace miralt::detail {

void CHNATT() {
  CurveState& c = state().line.curve;
  if (c.sinceAdvance == 1) return;
  c.attribute = c.attribute == 30 ? 1 : c.attribute + 1;
  ++c.legendCurve;
  c.sinceAdvance = 1;
  c.legendPending = 1;
}

namespace {

// A point that is not finite, given or mapped (NaN, infinity, overflow), is a gap in the
// curve: the line stops before it and starts again after.
bool shownPoint(float x, float y, float xp, float yp) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(xp) && std::isfinite(yp);
}

// The curve's line through n points: mapped a piece at a time, each run between gaps handed
// to the line layer whole. `connected`: the line goes on from the point before.
void connectCurve(const float* x, const float* y, int n, bool& connected) {
  constexpr int kPiece = 256;
  float xp[kPiece], yp[kPiece];
  for (int first = 0; first < n; first += kPiece) {
    const int count = std::min(kPiece, n - first);
    const float* xs = x + first;
    const float* ys = y + first;
    QQREL2(xs, ys, count, xp, yp);
    const auto shown = [&](int k) { return shownPoint(xs[k], ys[k], xp[k], yp[k]); };
    // shownPoint of four points at once: a finite value minus itself is zero, any other
    // is not a number.
    const auto fourShown = [&](int k) {
      const FourFloats a = fourAt(xs + k), b = fourAt(ys + k);
      const FourFloats c = fourAt(xp + k), d = fourAt(yp + k);
      return allZero((a - a) + (b - b) + (c - c) + (d - d));
    };
    for (int i = 0; i < count;) {
      if (!shown(i)) {
        connected = false;
        ++i;
        continue;
      }
      if (!connected) {
        STRTQQ(xp[i], yp[i]);
        connected = true;
        ++i;
      }
      int end = i;
      while (end + 4 <= count && fourShown(end)) end += 4;
      while (end < count && shown(end)) ++end;
      connectPoints(xp + i, yp + i, end - i);
      i = end;
    }
  }
}

void drawSymbols(const float* xray, const float* yray, int n) { drawCurveSymbols(xray, yray, n); }

// Every symbol step's point narrowed on its own, so the steps run on over the whole array.
void drawSymbols(const double* xray, const double* yray, int n) {
  for (int i = 0; i < n; i += state().line.curve.symbolStep) {
    const float x = static_cast<float>(xray[i]), y = static_cast<float>(yray[i]);
    drawCurveSymbols(&x, &y, 1);
  }
}

// CURVE for float and double arrays; values are narrowed to single precision as they are read.
template <class T>
void drawCurve(const T* xray, const T* yray, int n) {
  if (JQQLEV(2, 3, "CURVE") != 0) return;
  LineState& l = state().line;
  CurveState& c = l.curve;
  if (n <= 0 || (n == 1 && c.symbols == kLinesOnly)) return WARNIN(2);
  for (int iax = 1; iax <= 2; ++iax) {  // JQQLOG: the x array, then the y array
    int failed = 0;
    inSinglePrecision(xray, yray, n, [&](const float* x, const float* y, int count) {
      failed = JQQLGX(iax == 1 ? x : y, count, iax);
      return failed == 0;
    });
    if (failed != 0) return;
  }
  const int colour = state().colour.current;
  const CycledAttributes look;  // before the legend records what the curve looks like
  recordLegendEntry();
  inSinglePrecision(xray, yray, n, [](const float* x, const float* y, int count) {
    CHKSCL(x, y, count);
    return true;
  });

  SCLPAX(0);
  const float r = l.resolution;
  int passes = static_cast<int>(static_cast<float>(c.thickness) * r + 0.5f);
  if (passes < 1) passes = 1;
  if (c.symbols == kSymbolsOnly) passes = 0;
  {
    const StrokeRun run;  // every pass and every symbol in the curve's colour
    for (int i = 1; i <= passes; ++i) {
      const int side = (i % 2 == 0 ? 1 : -1) * (i / 2);
      l.parallelOffset = static_cast<float>(side) / r;
      restartDash();
      bool connected = false;
      inSinglePrecision(xray, yray, n, [&](const float* x, const float* y, int count) {
        connectCurve(x, y, count, connected);
        return true;
      });
    }
    l.parallelOffset = 0.f;
    if (c.symbols != kLinesOnly) drawSymbols(xray, yray, n);
    QQSTRK();  // the last pass's end or symbol belongs to the run too
  }
  SCLPAX(1);
  if (state().colour.current != colour) SETCLR(colour);

  if (c.sinceAdvance >= c.period) {  // >=: ATTPER may have shortened the period
    c.sinceAdvance = 0;
    CHNATT();
  } else {
    ++c.sinceAdvance;
  }
}

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void RESATT() {
  // Only the cycle restarts; the curve settings (symbols, thickness, period) stay.
  CurveState& c = state().line.curve;
  const CurveState start;
  c.attribute = start.attribute;
  c.legendCurve = start.legendCurve;
  c.legendPending = start.legendPending;
  c.sinceAdvance = start.sinceAdvance;
}

void CURVE(const float* xray, const float* yray, int n) { drawCurve(xray, yray, n); }

void CURVE(const double* xray, const double* yray, int n) { drawCurve(xray, yray, n); }

}  // namespace miralt
