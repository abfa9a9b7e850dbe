// Error bars: a bar from value - low to value + high through each point, capped at the
// ends, with the curve symbol on the point.
#include <cmath>

#include "axis/clipping.h"
#include "axis/curve_attributes.h"
#include "axis/scaling.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "axis/data_marks.h"
#include "line/device_shapes.h"
#include "line/pipeline.h"
#include "line/solid_lines.h"
#include "line/wide_lines.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// The bar runs along axis `along` (0 x, 1 y).
void errorBars(const float* xray, const float* yray, const float* elow, const float* ehigh, int n,
               int along, std::string_view name) {
  if (JQQLEV(2, 3, name) != 0) return;
  if (n <= 0) return WARNIN(2);
  if (JQQLOG(xray, yray, n) != 0) return;
  const CurveState& c = state().line.curve;
  const float cap = static_cast<float>(c.symbolSize) / 2.f;
  int skipped = 0;
  SCLPAX(0);
  {
    const LastCurveLook look;
    const SolidLines solid;
    const StrokeRun run;  // bars, caps and symbols in one colour
    for (int i = 0; i < n; ++i) {
      const float x = xray[i], y = yray[i], lo = elow[i], hi = ehigh[i];
      if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(lo) || !std::isfinite(hi) ||
          lo < 0.f || hi < 0.f) {
        ++skipped;
        continue;
      }
      const float v = along == 0 ? x : y;
      float px, py;
      markPoint(x, y, px, py);
      for (const float end : {v - lo, v + hi}) {
        float ex, ey;
        if (along == 0) markPoint(end, y, ex, ey); else markPoint(x, end, ex, ey);
        STRTQQ(px, py);
        CONNQQ(ex, ey);
        if (!onScale(end, along)) continue;  // runs beyond a logarithmic axis: no cap
        if (along == 0) {
          STRTQQ(ex, ey - cap);
          CONNQQ(ex, ey + cap);
        } else {
          STRTQQ(ex - cap, ey);
          CONNQQ(ex + cap, ey);
        }
      }
      DSYMBL(look.symbol(), px, py);
    }
    QQSTRK();  // the last mark belongs to the run too
  }
  SCLPAX(1);
  warnSkipped(skipped);
}

}  // namespace

}  // namespace miralt::detail

namespace miralt {

void ERRBAR(const float* xray, const float* yray, const float* elow, const float* ehigh, int n) {
  detail::errorBars(xray, yray, elow, ehigh, n, 1, "ERRBAR");
}

void ERRBRX(const float* xray, const float* yray, const float* elow, const float* ehigh, int n) {
  detail::errorBars(xray, yray, elow, ehigh, n, 0, "ERRBRX");
}

}  // namespace miralt
