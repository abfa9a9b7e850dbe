/*
 * Turns axis label values into text. FCHA writes a fixed-point field whose width FLEN works out in
 * advance, then trims padding and the sign of a value that rounds to zero. GEXPNO scales a value
 * to a one-digit mantissa, formats it through FCHA and appends a power of ten. JQQDIG picks the
 * number of decimals a value needs, ENDPAR picks which label numbers of an axis are drawn, and
 * INTCHA writes integers. saturatedInt converts floats to int without leaving the int range.
 */
#include "axis/number_text.h"

#include <cmath>

#include "core/fixed_format.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

int saturatedInt(float v) {
  constexpr float kLimit = 2147483520.f;  // the largest float below 2^31
  // The negated test also catches NaN, which fails every comparison, so NaN and values at or below
  // -kLimit give -2147483520, not INT_MIN.
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  return v < kLimit ? static_cast<int>(v) : static_cast<int>(kLimit);
}

void FLEN(float x, int ndig, int& nl) {
  const int sign = x < 0.f ? 1 : 0;
  const double a = std::fabs(static_cast<double>(x));
  // t is the whole part after rounding at ndig decimals; ndig <= 0 rounds to a whole number.
  const double t = std::trunc(ndig <= 0 ? a + 0.5 : a + 0.5 / std::pow(10.0, ndig));
  int k = 1;
  double limit = 10.0;
  // Counts integer digits of t, at least one and at most 100. Example: x = -123.456, ndig 2 gives
  // t = 123, k = 3 and nl = 3 + 1 + 1 + 2 = 7, the width of "-123.46". ndig -1 drops the point
  // from the count.
  while (k < 100 && !(t < limit - 0.5)) {
    ++k;
    limit *= 10.0;
  }
  nl = k + sign + 1 + ndig;
}

int JQQDIG(float x) {
  const double a = std::fabs(static_cast<double>(x));
  // e is log10 truncated toward zero, so m lands in [1, 10) for a >= 1 and in [0.1, 1) below 1.
  // Zero gives e = 0 and m = 0.
  const int e = a > 0.0 ? static_cast<int>(std::trunc(std::log10(a))) : 0;
  const double m = e >= 0 ? a / std::pow(10.0, e) : a * std::pow(10.0, -e);
  int d = 5;
  // The first k for which m * 10^k is within 10^(k-5) of a whole number gives the mantissa's
  // decimals; none up to 4 gives 5. Example: 2.5 gives d = 1 and 1 decimal; 0.05 gives e = -1, d =
  // 1 and 2 decimals; 300 gives 0 - 2 < 1, so -1.
  for (int k = 0; k <= 4; ++k) {
    const double scaled = m * std::pow(10.0, k);
    if (std::fabs(scaled - std::trunc(scaled + 0.5)) < std::pow(10.0, k - 5)) {
      d = k;
      break;
    }
  }
  return d - e < 1 ? -1 : d - e;
}

void ENDPAR(int n, int mode, int& first, int& last, int& inc) {
  first = 0;
  last = n;
  inc = 1;
  // Mode 0 keeps labels 0 to n. Modes 1 to 3 drop the first, the last or both; 4 keeps only 0 and
  // n by stepping n; 5 keeps only the first and 6 only the last.
  switch (mode) {
    case 1: first = 1; break;
    case 2: last = n - 1; break;
    case 3: first = 1, last = n - 1; break;
    case 4: inc = n; break;
    case 5: last = 0; break;
    case 6: first = n; break;
    default: break;
  }
}

void GEXPNO(float v, int ndig, int& nl, std::string& cstr, int mode) {
  const float eps = state().axis.eps;
  const float magnitude = std::fabs(v);
  float m = magnitude;
  int e = 0;
  // Only values above eps that are finite are scaled to 1 <= |m| < 10; zero, tiny, infinite and
  // NaN values go to FCHA unchanged.
  if (magnitude > eps && std::isfinite(magnitude)) {
    while (m >= 10.f) m /= 10.f, ++e;
    while (m < 1.f) m *= 10.f, --e;
    if (v < 0.f) m = -m;
  } else {
    m = v;
  }
  std::string mantissa;
  int len = 0;
  FCHA(m, ndig, len, mantissa);
  // Rounding may carry into a second integer digit ("10.0", or "10" without decimals).
  const std::string_view unsigned_ = std::string_view(mantissa).substr(mantissa[0] == '-');
  // Example: 9.996 with 2 decimals gives "10.00", so the mantissa is redone from 0.9996 as "1.00"
  // and the exponent is raised by one.
  if (magnitude > eps && (unsigned_ == "10" || unsigned_.starts_with("10."))) {
    m /= 10.f;
    ++e;
    FCHA(m, ndig, len, mantissa);
  }
  // Values below eps are written without any exponent.
  if (magnitude < eps) {
    cstr = mantissa;
  } else if (mode == 1) {
    const TextState& t = state().text;
    // Mode 1 writes the exponent between the text state's exponent and reset characters; every
    // other mode uses the E form.
    cstr = mantissa + "*10" + t.exponentChar + std::to_string(e) + t.resetChar;
  } else {
    cstr = mantissa + "E" + std::to_string(e);
  }
  nl = static_cast<int>(cstr.size());
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void FCHA(float x, int ndig, int& nl, std::string& cstr) {
  // More digits than any field holds are refused; the routine has no level check to name it.
  if (ndig > kMostDigits) {
    state().core.routineName = blankFilled("FCHA", 8);
    return WARNI1(2, ndig);
  }
  // Digit counts below -1 are treated as -1, a whole number without a point.
  if (ndig < -1) ndig = -1;
  FLEN(x, ndig, nl);
  // For -1 the field is one wider with no decimals, and the resize keeps the nl characters FLEN
  // counted.
  cstr = ndig >= 0 ? fieldF(x, nl, ndig) : fieldF(x, nl + 1, 0);
  cstr.resize(static_cast<std::size_t>(nl));
  // FLEN always counts one integer digit, so a field without a leading zero starts with a blank: "
  // .50" becomes "0.50", " -.50" becomes "-0.50", and any other blank is dropped.
  if (cstr.size() >= 2 && cstr[0] == ' ') {
    if (cstr[1] == '-' && cstr.size() >= 3 && cstr[2] == '.') {
      cstr[0] = '-', cstr[1] = '0';
    } else if (cstr[1] == '.') {
      cstr[0] = '0';
    } else {
      cstr.erase(0, 1);
      --nl;
    }
  }
  // A negative value that rounds to zero is written without sign.
  if (!cstr.empty() && cstr[0] == '-' &&
      cstr.find_first_not_of("0.", 1) == std::string::npos) {
    cstr.erase(0, 1);
    --nl;
  }
}

void INTCHA(int n, int& nl, std::string& cstr) {
  // Twelve characters hold any int, so only the leading blanks need stripping.
  cstr = fieldI(n, 12);
  cstr.erase(0, cstr.find_first_not_of(' '));
  nl = static_cast<int>(cstr.size());
}

}  // namespace miralt
