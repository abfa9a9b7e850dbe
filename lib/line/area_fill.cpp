#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/allocation.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "line/area_fill.h"
#include "line/device_shapes.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {


// Hatches one family of lines at the given angle in degrees.
void hatchFamily(const float* xray, const float* yray, int n, int angle, float* wx, float* wy) {
  AreaFillState& f = state().line.fill;
  std::copy(xray, xray + n, wx);
  std::copy(yray, yray + n, wy);
  f.turnSin = 0.f;
  f.turnCos = 1.f;
  if (angle != 0) {
    const double a = angle * std::numbers::pi / 180.0;
    const auto s = static_cast<float>(std::sin(a)), c = static_cast<float>(std::cos(a));
    TRFRO2(wx, wy, n, s, c);
    f.turnSin = -s;
    f.turnCos = c;
  }
  GKWFA(n, wx, wy, f.hatch.spacing, [](const float* x2, const float* y2) { DLINEF(x2, y2); },
        f.hatch.groupSize, f.hatch.gapCount);
}

}  // namespace

void DLINEF(const float* x2, const float* y2) {
  const AreaFillState& f = state().line.fill;
  float x[2] = {x2[0], x2[1]}, y[2] = {y2[0], y2[1]};
  if (f.turnSin != 0.f || f.turnCos != 1.f) TRFRO2(x, y, 2, f.turnSin, f.turnCos);
  const int colour = state().colour.current;
  STRTQQ(x[0], y[0]);
  CONNQQ(x[1], y[1]);
  if (state().colour.current != colour) QQSCLR(colour);
}

void hatchPolygon(const float* xray, const float* yray, int n) {
  if (n < 3) return;
  LineState& l = state().line;
  const HatchPattern& h = l.fill.hatch;
  if (l.fill.pattern == kSolidPattern) {
    STRTQQ(xray[0], yray[0]);
    for (int i = 1; i < n; ++i) CONNQQ(xray[i], yray[i]);
    CONNQQ(xray[0], yray[0]);
  }

  std::vector<float> work;
  if (!resizeOrWarn(work, 2 * static_cast<std::size_t>(n))) return;
  const DashWalk saved = DashWalk::save(l);
  if (h.lineType != 0) {
    // LINTYP's level check must not take over the name that later warnings report.
    const std::string routine = state().core.routineName;
    LINTYP(h.lineType);
    state().core.routineName = routine;
  }
  // The lines of a solid fill lie 2 units apart: drawn wide they would cover each other
  // many times over, and the outline above already reaches as far as their width would.
  const int width = l.width;
  if (l.fill.pattern == kSolidPattern && width > 1) l.width = 1;
  float* wx = work.data();
  float* wy = wx + n;
  hatchFamily(xray, yray, n, h.angle, wx, wy);
  if (h.cross) hatchFamily(xray, yray, n, h.angle >= 90 ? h.angle - 90 : h.angle + 90, wx, wy);
  if (l.width != width) {
    QQSTRK();
    l.width = width;
  }
  if (h.lineType != 0) saved.restore(l);
}

}  // namespace miralt::detail

namespace miralt {

void SHDPAT(int ipat) {
  using namespace detail;
  // The level check only records the routine name.
  CoreState& c = state().core;
  if (c.firstUse == 0) giveFirstUseValues();
  c.routineName = blankFilled("SHDPAT", 8);
  if (ipat < 0) {
    WARNI1(2, ipat);
    return;
  }
  AreaFillState& f = state().line.fill;
  f.pattern = ipat;
  const Output* out = state().device.output;
  f.hatch = decodeHatchPattern(hatchPatternCode(ipat), state().line.resolution,
                               out && out->finestHatch);
}

void AREAF(const int* nx, const int* ny, int n) {
  using namespace detail;
  if (JQQLEV(1, 3, "AREAF") != 0) return;
  if (n < 3) {
    WARNI1(2, n);
    return;
  }
  std::vector<float> xy;
  if (!resizeOrWarn(xy, 2 * static_cast<std::size_t>(n))) return;
  for (int i = 0; i < n; ++i) {
    xy[i] = static_cast<float>(nx[i]);
    xy[n + i] = static_cast<float>(ny[i]);
  }
  DAREAF(xy.data(), xy.data() + n, n);
}

}  // namespace miralt
