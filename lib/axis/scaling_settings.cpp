// Setters of the axis scaling and the clipping of the axis system: logarithmic axes and
// their labels, automatic scaling from recorded data, the scale GRAF chose, clipping modes.
#include <algorithm>
#include <cmath>

#include "axis/axis_parameters.h"
#include "axis/clipping.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Widens the recorded extremes of one axis by n values, narrowed on entry; values that are
// not finite are passed over.
template <class T>
void record(AxisScale& s, const T* ray, int n) {
  for (int i = 0; i < n; ++i) {
    const float v = static_cast<float>(ray[i]);
    if (!std::isfinite(v)) continue;
    if (s.recorded == 0) {
      s.dataMinimum = s.dataMaximum = v;
      s.recorded = 1;
    }
    s.dataMinimum = std::min(s.dataMinimum, v);
    s.dataMaximum = std::max(s.dataMaximum, v);
  }
}

// The automatic-scaling flags: on for the chosen axes that hold recorded data.
void switchAutomaticScaling() {
  AxisState& a = state().axis;
  for (std::size_t i = 0; i < 2; ++i)
    a.scale[i].automatic = a.automaticAxes[i] && a.scale[i].recorded == 1 ? 1 : 0;
}

template <class T>
void recordExtremes(const T* xray, const T* yray, int n) {
  if (JQQLEV(1, 1, "AUTSCL") != 0 || JQQVAL(n, 1, -1) != 0) return;
  AxisState& a = state().axis;
  if (a.recordingUsed == 1) {  // a new axis system: a new record
    a.scale[0].recorded = a.scale[1].recorded = 0;
    a.recordingUsed = 0;
  }
  record(a.scale[0], xray, n);
  record(a.scale[1], yray, n);
  switchAutomaticScaling();
}

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void AXSTYP(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "AXSTYP") != 0) return;
  const int i = JQQIND("LIN +LOG ", 2, ckey);
  if (i == 0) return;
  const std::array<bool, 3> axes = namedAxes(cax);
  for (std::size_t k = 0; k < 3; ++k) {
    if (!axes[k]) continue;
    AxisSettings& s = state().axis.axes[k];
    s.scaling = i - 1;
    if (s.scaling == 1) s.digits = -1;  // whole exponents; LABDIG may change it
  }
}

void LOGLAB(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "LOGLAB") != 0) return;
  const int i = JQQIND("EXPO+POWE+VALU", 3, ckey);
  if (i == 0) return;
  const std::array<bool, 3> axes = namedAxes(cax);
  for (std::size_t k = 0; k < 3; ++k)
    if (axes[k]) state().axis.axes[k].logLabelForm = i - 1;
}

void LOGSUB(float x) {
  if (JQQLEV(1, 3, "LOGSUB") != 0) return;
  if (!(x > 0.f) || !std::isfinite(x)) return WARNIN(2);
  AxisState& a = state().axis;
  a.logSubstitute = 1;
  a.substituteValue = std::log10(x);
}

void AUTSCL(const float* xray, const float* yray, int n) { recordExtremes(xray, yray, n); }

void AUTSCL(const double* xray, const double* yray, int n) { recordExtremes(xray, yray, n); }

void AUTAXS(std::string_view cax) {
  if (JQQLEV(1, 1, "AUTAXS") != 0) return;
  const std::array<bool, 3> axes = selectedAxes(cax);
  if (!axes[0] && !axes[1]) return WARNC1(2, cax);
  state().axis.automaticAxes = {axes[0], axes[1]};
  switchAutomaticScaling();
}

void GETSCL(float& xa, float& xe, float& xor_, float& xstp, std::string_view cax) {
  if (JQQLEV(2, 3, "GETSCL") != 0) return;
  const std::array<bool, 3> axes = selectedAxes(cax);
  if (axes[0] == axes[1] || axes[2]) return WARNC1(2, cax);  // exactly one of x and y
  const AxisScale& s = state().axis.scale[axes[0] ? 0 : 1];
  xa = s.first;
  xe = s.last;
  xor_ = s.firstLabel;
  xstp = s.step;
}

void CLPMOD(std::string_view ckey) {
  if (JQQLEV(1, 3, "CLPMOD") != 0) return;
  if (const int i = JQQIND("RECT+NONE+CIRC", 3, ckey); i != 0) state().axis.clipMode = i - 1;
}

void CLPCIR(int nx, int ny, int nr) {
  if (JQQLEV(1, 3, "CLPCIR") != 0 || JQQVAL(nr, 1, -1) != 0) return;
  AxisState& a = state().axis;
  a.circleGiven = 1;
  a.givenCircleX = nx;
  a.givenCircleY = ny;
  a.givenCircleRadius = nr;
  if (state().core.level >= 2) takeGivenCircle();  // the axis system is placed already
}

void CLPMRG(int n) {
  if (JQQLEV(1, 1, "CLPMRG") != 0 || JQQVAL(n, -1000, 32000) != 0) return;
  state().axis.clipMargin = n;
}

}  // namespace miralt
