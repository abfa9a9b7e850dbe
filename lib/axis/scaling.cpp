/*
 * Maps user values to plot coordinates for the two axes of an axis system. SXYSCL stores each
 * axis' factor, origin, range and label step in the axis scale, and every conversion after it
 * reads that state. QQREL2, NXPOSN and NYPOSN use it for logarithmic, linear and polar axes.
 * JQQLGX and JQQLOG reject non-positive data for logarithmic axes, and CHKSCL reports points
 * outside the stored minimum and maximum. GSCALE derives range, step, first label and decimals
 * from the recorded data extremes and marks the record used, so the next recording starts fresh.
 */
#include "axis/scaling.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/fixed_format.h"
#include "core/four_floats.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

constexpr float kPlotLimit = 1000000.f;

// Keeps far-off points within a range the integer conversions downstream can hold.
float clampPlot(float v) {
  if (!(v > -kPlotLimit)) return -kPlotLimit;  // also catches NaN
  return v > kPlotLimit ? kPlotLimit : v;
}

void setScale(AxisScale& s, int length, int origin, int scaling, float a, float e, float first,
              float step) {
  // The axis spans length - 1 plot units: a falls on the origin and e on the origin plus length -
  // 1. Example: length 1000 from 0 to 10 gives 99.9 units per value.
  s.factor = static_cast<float>(length - 1) / (e - a);
  s.origin = static_cast<float>(origin);
  s.first = a;
  s.last = e;
  // On an automatic logarithmic axis the range check uses the recorded data rather than powers of
  // ten.
  if (scaling == 1 && s.automatic == 1) {
    s.minimum = s.dataMinimum, s.maximum = s.dataMaximum;
  } else if (scaling == 1) {
    // Logarithmic axes take a and e as exponents: a = -1, e = 2 checks 0.1 to 100.
    s.minimum = std::pow(10.f, a), s.maximum = std::pow(10.f, e);
  } else {
    s.minimum = a, s.maximum = e;
  }
  // A reversed axis (a > e) still leaves minimum <= maximum for the range checks in CHKSCL.
  if (s.minimum > s.maximum) std::swap(s.minimum, s.maximum);
  s.firstLabel = first;
  s.step = step;
}

// The value on the axis's own scale: its logarithm on a logarithmic axis.
float scaledValue(float v, int iax) {
  const AxisState& a = state().axis;
  if (a.axes[static_cast<std::size_t>(iax)].scaling != 1) return v;
  // A non-positive value on a logarithmic axis takes the LOGSUB value, already stored as a
  // logarithm; without LOGSUB, log10 gives -inf or NaN, which clampPlot turns into -1000000.
  if (v <= 0.f && a.logSubstitute == 1) return a.substituteValue;
  return std::log10(v);
}

// A value on the axis's own scale in plot coordinates.
float onXAxis(const AxisScale& s, float v) {
  return clampPlot((v - s.first) * s.factor + s.origin);
}
float onYAxis(const AxisScale& s, float v) {
  // Plot y grows downward, so values above the first one move up from the origin.
  return clampPlot(s.origin - (v - s.first) * s.factor);
}

float plotX(float x) { return onXAxis(state().axis.scale[0], scaledValue(x, 0)); }
float plotY(float y) { return onYAxis(state().axis.scale[1], scaledValue(y, 1)); }

}  // namespace

void SXYSCL(float xa, float xe, float xor_, float xstp, float ya, float ye, float yor, float ystp) {
  AxisState& a = state().axis;
  setScale(a.scale[0], a.nxl, a.nxa, a.axes[0].scaling, xa, xe, xor_, xstp);
  setScale(a.scale[1], a.nyl, a.nya, a.axes[1].scaling, ya, ye, yor, ystp);
}

void QQREL2(float x, float y, float& xp, float& yp) {
  const AxisState& a = state().axis;
  if (a.polar == 0) {
    xp = plotX(x);
    yp = plotY(y);
    return;
  }
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2.f;
  constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
  // Radius is x in x-axis plot units; y is an angle in radians, turned by whole quarter turns and
  // mirrored for clockwise systems. The polar result is not clamped.
  const float r = a.scale[0].factor * x;
  const float angle = static_cast<float>(a.polarQuadrants) * kHalfPi +
                      (a.polarClockwise != 0 ? kTwoPi - y : y);
  xp = static_cast<float>(a.userOriginX) + r * std::cos(angle);
  // Subtracted because plot y runs downward.
  yp = static_cast<float>(a.userOriginY) - r * std::sin(angle);
}

void QQREL2(const float* x, const float* y, int n, float* xp, float* yp) {
  const AxisState& a = state().axis;
  // Polar systems and any logarithmic axis go point by point through the general conversion.
  if (a.polar != 0 || a.axes[0].scaling == 1 || a.axes[1].scaling == 1) {
    for (int i = 0; i < n; ++i) QQREL2(x[i], y[i], xp[i], yp[i]);
    return;
  }
  // Linear axes: the scaled value is the value. Copies, which the stores cannot alias.
  const AxisScale sx = a.scale[0], sy = a.scale[1];
  for (int i = 0; i < n; ++i) {
    xp[i] = onXAxis(sx, x[i]);
    yp[i] = onYAxis(sy, y[i]);
  }
}

int JQQLGX(const float* ray, int n, int iax) {
  const AxisState& a = state().axis;
  // With LOGSUB on, non-positive values are substituted, so nothing is rejected; iax is 1 for x
  // and 2 for y.
  if (a.logSubstitute != 0 || n <= 0 || a.axes[static_cast<std::size_t>(iax - 1)].scaling != 1)
    return 0;
  for (int i = 0; i < n; ++i) {
    // The first non-positive value stops the scan with one warning; NaN is not <= 0 and passes.
    if (ray[i] <= 0.f) {
      WARNIN(27);
      return 1;
    }
  }
  return 0;
}

int JQQLOG(const float* xray, const float* yray, int n) {
  // The y array is checked only when the x array passes.
  if (JQQLGX(xray, n, 1) != 0) return 1;
  return JQQLGX(yray, n, 2);
}

namespace {

// Ranges of n values (a multiple of four) in two arrays: minima and maxima, passing over NaN.
struct Extremes {
  float xlo, xhi, ylo, yhi;
};

Extremes extremes(const float* x, const float* y, int n) {
  // Lanes start at +inf for minima and -inf for maxima; NaN loses every comparison, so it never
  // replaces a lane value.
  const FourFloats none = FourFloats{} + HUGE_VALF;
  FourFloats xlo = none, xhi = -none, ylo = none, yhi = -none;
  for (int i = 0; i < n; i += 4) {
    const FourFloats xs = fourAt(x + i), ys = fourAt(y + i);
    xlo = xs < xlo ? xs : xlo;
    xhi = xs > xhi ? xs : xhi;
    ylo = ys < ylo ? ys : ylo;
    yhi = ys > yhi ? ys : yhi;
  }
  // Folds the four lanes into one value each. A block of NaN only stays at +inf/-inf, which passes
  // the range test in CHKSCL, consistent with NaN points being skipped there.
  Extremes e{xlo[0], xhi[0], ylo[0], yhi[0]};
  for (int k = 1; k < 4; ++k) {
    e.xlo = xlo[k] < e.xlo ? xlo[k] : e.xlo;
    e.xhi = xhi[k] > e.xhi ? xhi[k] : e.xhi;
    e.ylo = ylo[k] < e.ylo ? ylo[k] : e.ylo;
    e.yhi = yhi[k] > e.yhi ? yhi[k] : e.yhi;
  }
  return e;
}

}  // namespace

void CHKSCL(const float* xray, const float* yray, int n) {
  const AxisState& a = state().axis;
  // Nothing is checked unless scale checking is on and a message unit is set.
  if (state().run.checkScaling != 1 || state().core.messageUnit == 0) return;
  const AxisScale& sx = a.scale[0];
  const AxisScale& sy = a.scale[1];
  // On polar systems y is an angle and is not range checked.
  const bool checkY = a.polar == 0;
  // A whole block whose extremes lie within the range has no point to report.
  constexpr int kBlock = 64;
  std::string line;
  for (int first = 0; first < n; first += kBlock) {
    const int end = std::min(n, first + kBlock);
    // Only full blocks take the fast test. Example: n = 150 tests points 0 to 127 in two blocks
    // and checks 128 to 149 one by one.
    if (end - first == kBlock) {
      const Extremes e = extremes(xray + first, yray + first, kBlock);
      if (e.xlo >= sx.minimum && e.xhi <= sx.maximum &&
          (!checkY || (e.ylo >= sy.minimum && e.yhi <= sy.maximum)))
        continue;
    }
    for (int i = first; i < end; ++i) {
      // Points that are not finite are gaps in the curve, not values off the scale.
      if (!std::isfinite(xray[i]) || !std::isfinite(yray[i])) continue;
      // The bounds are inclusive: a point on the minimum or maximum is inside.
      const bool outside = xray[i] < sx.minimum || xray[i] > sx.maximum ||
                           (checkY && (yray[i] < sy.minimum || yray[i] > sy.maximum));
      if (!outside) continue;
      // Each point outside gives one line such as " <<<< (x /y) out of axis scaling!", with both
      // values 12 wide and 4 decimals.
      line = " <<<< (";
      appendF(line, xray[i], 12, 4);
      line += " /";
      appendF(line, yray[i], 12, 4);
      line += ") out of axis scaling!";
      writeMessageLine(line);
    }
  }
}

void GSCALE(float& a, float& e, float& or_, float& step, int iax) {
  if (iax != 1 && iax != 2) return;
  AxisState& st = state().axis;
  AxisScale& s = st.scale[static_cast<std::size_t>(iax - 1)];
  AxisSettings& ax = st.axes[static_cast<std::size_t>(iax - 1)];
  if (s.automatic == 0) return;

  a = s.dataMinimum;
  e = s.dataMaximum;
  const int minSpacing = iax == 1 ? 200 : 100;
  const int length = iax == 1 ? st.nxl : st.nyl;
  const bool exponentLabels = ax.labelType == 2 || ax.labelType == 13;
  const bool logarithmic = ax.scaling == 1;
  // Marks the recorded extremes used, so the next AUTSCL starts a new record.
  st.recordingUsed = 1;
  if (logarithmic) {
    // A non-positive minimum becomes 0.1, exponent -1, and a non-positive maximum becomes 1,
    // exponent 0. Both are written back to the record that the range check of an automatic
    // logarithmic axis uses.
    if (a <= 0.f) {
      WARNIN(23);
      s.dataMinimum = 0.1f;
      a = -1.f;
    } else {
      a = std::log10(a);
    }
    if (e <= 0.f) {
      WARNIN(24);
      s.dataMaximum = 1.f;
      e = 0.f;
    } else {
      e = std::log10(e);
    }
  }

  // The decade of the range: 1 <= q < 10 with q = range / 10^k.
  const float range = e - a;
  int k = 0;
  float q = range;
  // Example: range 37 gives q = 37, then k = 1 and q = 3.7, so n = 3 and the step is 10. A zero
  // range never reaches q >= 1 and stops after 50 passes with q = 0, as NaN or infinity give n =
  // 0.
  for (int i = 0; i < 50; ++i) {
    q = static_cast<float>(range / std::pow(10.0, k));
    if (q >= 10.f) {
      ++k;
    } else if (q < 1.f) {
      --k;
    } else {
      break;
    }
  }
  const int n = std::isfinite(q) ? static_cast<int>(q) : 0;
  step = static_cast<float>(std::pow(10.0, k));
  // A step of 10^k with k < 0 needs -k decimals; larger steps are whole numbers (-1). Dividing the
  // step needs one decimal more below 10, none at k > 0.
  int digits = k < 0 ? -k : -1;
  auto oneMoreDigit = [&] { digits = k < 0 ? digits + 1 : (k == 0 ? 1 : digits); };

  if (n > 4) {
    // Example: n = 7 on an x axis of 1000 gives 1000 / 7 = 142 < 200 units per step, so the step
    // doubles.
    if ((exponentLabels && n > 6) || length / n < minSpacing) step *= 2.f;
  } else if (n == 1 && !logarithmic) {
    if (q > 1.8f && exponentLabels) {
      step /= 2.f;
      oneMoreDigit();
    } else if (length / 2 >= minSpacing) {
      step /= length / 5 >= minSpacing ? 5.f : 2.f;
      oneMoreDigit();
    }
  } else if (n == 1) {
    // A logarithmic range of one to two steps of 10 or more decades is labelled every decade
    // instead.
    if (step > 2.f) step = 1.f;
  } else if ((n == 2 || n == 3) && !logarithmic) {
    if (length / (2 * n) >= minSpacing) {
      step /= 2.f;
      oneMoreDigit();
    }
  }
  // Exponent label types always take one mantissa decimal.
  ax.digits = exponentLabels ? 1 : digits;

  // First label: the first multiple of the step not below the start.
  const float r = a / step;
  // NaN or a quotient beyond the int range falls back to one step over the whole range, labelled
  // from a with 3 decimals.
  if (!(r >= static_cast<float>(INT_MIN) && r < static_cast<float>(INT_MAX))) {
    or_ = a;
    step = e - a;
    ax.digits = 3;
    return;
  }
  const int whole = static_cast<int>(r);
  if (std::fabs(r - static_cast<float>(whole)) < 1.0e-15f) {
    or_ = a;
  } else {
    // Truncation rounds positive quotients down and negative ones up. Example: a = 3.7, step 1
    // gives 4; a = -3.7 gives -3.
    or_ = static_cast<float>(a >= 0.f ? whole + 1 : whole) * step;
  }
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

int NXPOSN(float x) {
  if (JQQLEV(2, 3, "NXPOSN") != 0 || JQQLGX(&x, 1, 1) != 0) return 0;
  // Adding 0.5 before truncation rounds half up for non-negative positions.
  return static_cast<int>(plotX(x) + 0.5f);
}

int NYPOSN(float y) {
  if (JQQLEV(2, 3, "NYPOSN") != 0) return 0;
  // NYPOSN refuses polar systems, where y is an angle; NXPOSN has no such check.
  if (state().axis.polar != 0) {
    QQSERR("Routine does not work for polar axis systems");
    WARNIN(109);
    return 0;
  }
  if (JQQLGX(&y, 1, 2) != 0) return 0;
  const int ny = static_cast<int>(plotY(y) + 0.5f);
  const PageState& p = state().page;
  return p.callerY(ny);
}

}  // namespace miralt
