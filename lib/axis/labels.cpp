/*
 * Builds, measures and places the number labels of one axis. LabelValues supplies the label
 * values, either as regular steps from or_ or, for date labels with a month interval, through
 * QQXLAB. ENDPAR narrows the label numbers to the axis's label range, and within() refuses more
 * than kMaxMarks of them. GLABXY turns each value into text according to the label type, MAXNUY
 * measures the widest text, and LABELX places and draws each text with DTEXT. ExponentMode and
 * LabelHeight change the text state for one axis and restore it when they go out of scope, so they
 * must live through both measuring and drawing.
 */
#include "axis/labels.h"

#include <algorithm>
#include <cmath>

#include "axis/axis_drawing.h"
#include "axis/axis_parameters.h"
#include "axis/dates.h"
#include "axis/mark_range.h"
#include "axis/number_text.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Label texts are cut to this length, the width of the field QQLBDT fills.
constexpr std::size_t kLabelLength = 32;
// Values of AxisSettings::labelType as LABELS stores them: EXP gives 2, USER 12, FEXP 13 and DATE
// 14.
constexpr int kRaisedExponent = 2, kUserLabels = 12, kComputerExponent = 13, kDate = 14;
// Values of AxisSettings::kind.
constexpr int kGeographicAxis = 2, kDateAxis = 3;

// iax counts from 1 (1 x, 2 y, 3 z) and is not checked, so callers must pass 1 to 3.
const AxisSettings& settings(int iax) {
  return state().axis.axes[static_cast<std::size_t>(iax - 1)];
}

// Labels whose texts carry exponent or index control characters.
bool usesExponentMode(const AxisSettings& s, int iscal) {
  return s.labelType == kRaisedExponent || s.kind == kGeographicAxis ||
         (iscal == 1 && s.logLabelForm == 1);
}

// Switches the exponent/index mode of the text routines for the labels of one axis and
// gives the previous mode back when it goes out of scope.
class ExponentMode {
 public:
  // The old mode is saved whether or not it is switched, and the destructor always writes it back,
  // so nested instances unwind in reverse order.
  explicit ExponentMode(bool on) : saved_(state().text.exponentMode) {
    if (on) state().text.exponentMode = 1;
  }
  ~ExponentMode() { state().text.exponentMode = saved_; }

 private:
  int saved_;
};

// The character height of one axis's labels while they are measured and drawn.
class LabelHeight {
 public:
  explicit LabelHeight(const AxisSettings& s) : saved_(state().text.height) {
    // A labelHeight of 0 keeps the current text height.
    if (s.labelHeight != 0) HEIGHT(s.labelHeight);
  }
  ~LabelHeight() {
    if (state().text.height != saved_) HEIGHT(saved_);
  }

 private:
  int saved_;
};

// Number of label steps from the first label to the axis end.
int labelSteps(float e, float or_, float step) { return saturatedInt((e - or_) / step + 0.0001f); }

// Label values of one axis: regular steps, or the month intervals of a date axis.
class LabelValues {
 public:
  // Only date labels read a month interval. The call with k 0 is made only to set step_ to the
  // nominal interval in days, and its return value is dropped. For example, interval setting 4 (12
  // months) makes step_ 365.
  LabelValues(float a, float e, float or_, float step, int iax)
      : a_(a), e_(e), or_(or_), step_(step) {
    const AxisSettings& s = settings(iax);
    if (s.labelType == kDate)
      interval_ = state().axis.dateForms[static_cast<std::size_t>(iax - 1)].labelInterval;
    if (interval_ != 0) QQXLAB(a, e, step_, 0, interval_);  // the nominal step
  }
  int steps() const {
    // Month intervals are counted by JQQNLB, and regular steps are counted from or_ to e.
    return interval_ != 0 ? JQQNLB(a_, e_, interval_) : labelSteps(e_, or_, step_);
  }
  // Narrows the label numbers first to last to those within the axis; false when more
  // than one axis draws are left.
  bool within(int& first, int& last) const {
    // Month intervals need no narrowing, because JQQNLB counts only the intervals that fit.
    if (interval_ == 0) {
      const MarkRange inside = marksWithin(a_, e_, or_, step_);
      // A range more than 2^24 steps away cannot be counted, so it is treated as too many labels.
      if (!inside.countable) return false;
      first = static_cast<int>(std::max<long long>(first, inside.first));
      last = static_cast<int>(std::min<long long>(last, inside.last));
    }
    // last < first means nothing is drawn, which counts as fitting. The subtraction is done in
    // long long so that a very negative first cannot overflow int.
    return last < first || last - static_cast<long long>(first) < kMaxMarks;
  }
  float value(int i) const {
    // For example, or_ 0.5, step_ 0.25 and i 3 give 1.25.
    if (interval_ == 0) return or_ + static_cast<float>(i) * step_;
    // The nominal step goes into a local, so step_ keeps the value set by the constructor.
    float nominal = 0.f;
    return QQXLAB(a_, e_, nominal, i, interval_);
  }
  float step() const { return step_; }

 private:
  float a_, e_, or_, step_;
  int interval_ = 0;
};

}  // namespace

std::string GLABXY(float v, int i, int iscal, int iax) {
  const AxisSettings& s = settings(iax);
  // On a logarithmic axis (iscal 1), v is the exponent: v 2 gives the value 100.
  const float value = iscal == 1 ? std::pow(10.f, v) : v;
  int nl = 0;
  std::string text;
  if (s.labelType == kUserLabels) {
    // A label number beyond the USRLAB list gives an empty text.
    if (i >= 0 && static_cast<std::size_t>(i) < s.userLabels.size())
      text = s.userLabels[static_cast<std::size_t>(i)];
  } else if (s.labelType == kDate) {
    // dateLabelText counts axes from 0, hence iax - 1. If the text is all blanks, find_last_not_of
    // returns npos, npos + 1 wraps to 0, and the whole text is erased.
    dateLabelText(v, iax - 1, text);
    text.erase(text.find_last_not_of(' ') + 1);
  } else if (s.labelType == kRaisedExponent || s.labelType == kComputerExponent) {
    // GEXPNO receives form 1 for raised exponents and form 2 for computer exponents.
    GEXPNO(value, s.digits, nl, text, s.labelType == kRaisedExponent ? 1 : 2);
  } else if (iscal == 1 && s.logLabelForm == 1) {
    FCHA(v, s.digits, nl, text);
    // The label is "10" followed by the exponent character and the exponent digits of v.
    text = "10" + std::string(1, state().text.exponentChar) + text;
  } else if (s.kind == 0) {
    // Time and geographic axes belong to subsystems not built here: their labels stay blank.
    FCHA(iscal == 1 && s.logLabelForm == 2 ? value : v, s.digits, nl, text);
  }
  if (text.size() > kLabelLength) text.resize(kLabelLength);
  return text;
}

bool labelsFit(float a, float e, float or_, float step, int iax) {
  const LabelValues values(a, e, or_, step, iax);
  int first = 0, last = 0, inc = 1;
  ENDPAR(values.steps(), settings(iax).labelRange, first, last, inc);
  return values.within(first, last);
}

// nmax is reset to 0 and stays 0 when the range check fails. On crossed axes, negative values are
// skipped. Counting starts at or_, while the range check uses a.
void MAXNUY(float a, float e, float or_, float step, int iax, int& nmax) {
  const AxisState& st = state().axis;
  const AxisSettings& s = settings(iax);
  const int iscal = s.scaling;
  const ExponentMode mode(usesExponentMode(s, iscal));
  const LabelHeight height(s);
  const LabelValues values(or_, e, or_, step, iax);
  int first = 0, last = 0, inc = 1;
  ENDPAR(values.steps(), s.labelRange, first, last, inc);
  nmax = 0;
  if (!LabelValues(a, e, or_, step, iax).within(first, last)) return;
  // A step of at least 1 keeps the loop from running forever when inc is zero or negative.
  for (long long i = first; i <= last; i += std::max(inc, 1)) {
    const float v = values.value(static_cast<int>(i));
    if (st.crossed != 0 && v < 0.f) continue;
    nmax = std::max(nmax, NLMESS(GLABXY(v, static_cast<int>(i), iscal, iax)));
  }
}

void LABELX(float a, float e, float or_, float step, int nl, int iflag, int nx, int ny,
            int& labext, int iscal, int iax) {
  AxisState& st = state().axis;
  AxisSettings& s = st.axes[static_cast<std::size_t>(iax - 1)];
  labext = 0;
  // Label type 0 (NONE) draws nothing and leaves labext at 0.
  if (s.labelType == 0) return;
  const bool xAxis = iax == 1;
  const ExponentMode mode(usesExponentMode(s, iscal));
  const LabelHeight height(s);

  // q is the label column's offset: the axis position, plus the label distance, plus the outward
  // extent of the major ticks.
  const int q = (xAxis ? ny : nx) + s.labelDistance + tickExtent(s, st.majorTick);

  const LabelValues values(a, e, or_, step, iax);
  int steps = values.steps();
  // Centred labels (labelPosition 1) sit between ticks, so there is one label fewer than ticks.
  // Each value is moved half a step at 321.
  if (s.labelPosition == 1) --steps;
  int first = 0, last = 0, inc = 1;
  ENDPAR(steps, s.labelRange, first, last, inc);
  if (!values.within(first, last)) return;

  // With automatic digits on a manually scaled axis other than a date axis, the digit count
  // follows or_ and step. The result is written into the settings, so it persists.
  if (s.autoDigits == 1 && st.scale[static_cast<std::size_t>(iax - 1)].automatic == 0 &&
      s.kind != kDateAxis)
    s.digits = std::max(JQQDIG(or_), JQQDIG(step));

  const int h = state().text.height;
  const bool raised = s.labelType == kRaisedExponent || (iscal == 1 && s.logLabelForm == 1);
  const bool vertical = s.labelOrientation == 1 || s.labelOrientation == 2;
  const int angle = !vertical ? 0 : (s.labelOrientation == 1 ? 90 : 270);
  int row = 0;  // top of horizontal x labels
  if (xAxis && !vertical) {
    // Raised exponents need 40% more height: h 20 gives labext 28, and with iflag 0 the row moves
    // down by 8.
    labext = raised ? static_cast<int>(static_cast<float>(h) * 1.4f + 0.5f) : h;
    row = iflag == 0 ? q + (raised ? static_cast<int>(static_cast<float>(h) * 0.4f) : 0) : q - h;
  } else if (xAxis == vertical) {  // labels lying across the axis: as deep as the widest
    MAXNUY(a, e, or_, step, iax, labext);
  } else {
    labext = h;
  }

  // f converts axis units to plot units: nl 1001, a 0 and e 10 give f 100, so v 2.5 lies 250 units
  // along the axis.
  const float f = static_cast<float>(nl - 1) / (e - a);
  const float half = static_cast<float>(h) / 2.f;
  for (long long i = first; i <= last; i += std::max(inc, 1)) {
    float v = values.value(static_cast<int>(i));
    // Rounding noise near zero would print as a tiny power of ten, so such values are snapped to 0
    // when they are under 1e-7 and under half a step.
    if ((s.labelType == kRaisedExponent || s.labelType == kComputerExponent) &&
        std::fabs(v) < 1.0e-7f && std::fabs(v) < std::fabs(step) / 2.f)
      v = 0.f;
    // On crossed axes, the label at the crossing point (zero) is left out.
    if (st.crossed != 0 && std::fabs(v) < st.eps) continue;
    const std::string text = GLABXY(v, static_cast<int>(i), iscal, iax);
    const int w = NLMESS(text);
    if (s.labelPosition == 1) v += values.step() / 2.f;
    const float along = f * (v - a);  // distance of the label's tick from the axis start
    int x = 0, y = 0;
    if (xAxis && !vertical) {
      x = static_cast<int>(static_cast<float>(nx) + 0.5f + along - static_cast<float>(w) / 2.f);
      // Shifted labels (labelPosition 2) are pushed back inside the span nx to nx + nl.
      if (s.labelPosition == 2) {
        x = std::max(x, nx);
        if (x + w > nx + nl) x = nx + nl - w;
      }
      y = row;
    } else if (!xAxis && !vertical) {
      // Plot y decreases along a y axis. Subtracting half the height centres the text on the tick.
      y = static_cast<int>(static_cast<float>(ny) - 0.5f - along - half);
      if (s.labelPosition == 2) {
        y = std::max(y, ny - nl + 1);
        if (y + h > ny + 1) y = ny + 1 - h;
      }
      // The text starts at the column's left edge when the alignment is LEFT, or OUTE with iflag
      // 1, or INNE with iflag 0. Otherwise it ends at the right edge. The column is labext wide.
      const bool outerEdge = iflag == 1 ? (s.labelAlignment == 1 || s.labelAlignment == 3)
                                        : (s.labelAlignment == 1 || s.labelAlignment == 4);
      if (iflag == 1) {
        x = outerEdge ? q - labext : q - w;
      } else {
        x = outerEdge ? q : q + labext - w;
      }
    } else if (xAxis) {
      // Vertical x labels: centred on the tick, ending at the label distance.
      const int tick = static_cast<int>(static_cast<float>(nx) + 0.5f + along);
      // Moving the start half a text height off the tick, in the direction that depends on the
      // angle, centres the rotated text on the tick.
      x = angle == 90 ? static_cast<int>(static_cast<float>(tick) - half)
                      : static_cast<int>(static_cast<float>(tick) + half);
      if (angle == 90) {
        y = iflag == 0 ? q + w : q;
      } else {
        y = iflag == 0 ? q : q - w;
      }
    } else {
      // Vertical y labels: centred on the tick, running along the axis.
      const int tick = static_cast<int>(static_cast<float>(ny) - 0.5f - along);
      const float halfWidth = static_cast<float>(w) / 2.f;
      if (angle == 90) {
        y = static_cast<int>(static_cast<float>(tick) + halfWidth);
        x = iflag == 0 ? q : q - h;
      } else {
        y = static_cast<int>(static_cast<float>(tick) - halfWidth);
        x = iflag == 0 ? q + h : q;
      }
    }
    DTEXT(text, x, y, angle, h);
  }
}

}  // namespace miralt::detail

namespace miralt {

void LABELS(std::string_view ckey, std::string_view cax) {
  using namespace detail;
  CHKINI("LABELS");
  static constexpr int kTypes[] = {0, 1, 2, 13, 14, 12};
  // JQQIND returns the 1-based keyword number, or 0 for an unknown keyword, which changes nothing.
  const int index = JQQIND("NONE+FLOA+EXP +FEXP+DATE+USER", 6, ckey);
  if (index == 0) return;
  const auto chosen = selectedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) state().axis.axes[i].labelType = kTypes[index - 1];
}

void LABHGT(int nhchar, std::string_view cax) {
  using namespace detail;
  CHKINI("LABHGT");
  // Heights outside 1 to 10000 are rejected and leave the axes unchanged.
  if (JQQVAL(nhchar, 1, 10000) != 0) return;
  const auto chosen = namedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) state().axis.axes[i].labelHeight = nhchar;
}

}  // namespace miralt
