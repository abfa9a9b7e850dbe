#include "axis/curve.h"

#include "axis/clipping.h"
#include "axis/curve_attributes.h"
#include "axis/scaling.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/pipeline.h"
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

void CURVE(const float* xray, const float* yray, int n) {
  if (JQQLEV(2, 3, "CURVE") != 0) return;
  LineState& l = state().line;
  CurveState& c = l.curve;
  if (n <= 0 || (n == 1 && c.symbols == kLinesOnly)) return WARNIN(2);
  if (JQQLOG(xray, yray, n) != 0) return;
  const int colour = state().colour.current;
  const CycledAttributes look;  // before the legend records what the curve looks like
  recordLegendEntry();
  CHKSCL(xray, yray, n);

  SCLPAX(0);
  const float r = l.resolution;
  int passes = static_cast<int>(static_cast<float>(c.thickness) * r + 0.5f);
  if (passes < 1) passes = 1;
  if (c.symbols == kSymbolsOnly) passes = 0;
  float xp = 0.f, yp = 0.f;
  for (int i = 1; i <= passes; ++i) {
    const int side = (i % 2 == 0 ? 1 : -1) * (i / 2);
    l.parallelOffset = static_cast<float>(side) / r;
    restartDash();
    QQREL2(xray[0], yray[0], xp, yp);
    STRTQQ(xp, yp);
    for (int k = 1; k < n; ++k) {
      QQREL2(xray[k], yray[k], xp, yp);
      CONNQQ(xp, yp);
    }
  }
  l.parallelOffset = 0.f;
  if (c.symbols != kLinesOnly) drawCurveSymbols(xray, yray, n);
  SCLPAX(1);
  if (state().colour.current != colour) SETCLR(colour);

  if (c.sinceAdvance >= c.period) {  // >=: ATTPER may have shortened the period
    c.sinceAdvance = 0;
    CHNATT();
  } else {
    ++c.sinceAdvance;
  }
}

}  // namespace miralt
