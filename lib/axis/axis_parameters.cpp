/*
 * Holds the setters for the axis system's position and lengths, label digits, tick counts, axis
 * names, title lines and background, together with the defaults they start from. Each setter
 * writes into the axis block of the shared state. Setters taking an axis string pick axes by the
 * letters X, Y and Z in its first three characters through selectedAxes. resetAxisState rebuilds
 * the whole block and derives position and lengths from the page extent, so the page state must
 * already be set. AXSPOS and AXSLEN clear the panel that GRAF would otherwise lay out.
 */
#include "axis/axis_parameters.h"

#include <algorithm>
#include <climits>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Every axis name and title line is blank-padded to this length.
constexpr std::size_t kTextLength = 132;

AxisState& axis() { return state().axis; }

// The first three characters, blank-filled and in upper case.
std::string firstThree(std::string_view cax) {
  // Padding to three characters lets a short key such as "X" be compared with three-letter keys
  // like "BAR".
  std::string key = blankFilled(cax, 3);
  UPSTR(key);
  return key;
}

}  // namespace

std::array<bool, 3> selectedAxes(std::string_view cax) {
  const std::string key = firstThree(cax);
  // One string may select several axes: "XY" gives {true, true, false}; letters after the third
  // character are ignored.
  return {key.find('X') != std::string::npos, key.find('Y') != std::string::npos,
          key.find('Z') != std::string::npos};
}

std::array<bool, 3> namedAxes(std::string_view cax) {
  const std::array<bool, 3> axes = selectedAxes(cax);
  // The all-false result is still returned, so the caller changes nothing after the warning.
  if (!axes[0] && !axes[1] && !axes[2]) WARNC1(2, cax);
  return axes;
}

void setDefaultAxisLayout() {
  const PageState& p = state().page;
  AxisState& a = axis();
  // Two thirds of the page, rounded: nxp 2969 gives 2970 * 2 / 3 + 0.5 = 1980.5, so nxl 1980.
  a.nxl = static_cast<int>(static_cast<float>(p.nxp + 1) * 2.f / 3.f + 0.5f);
  a.nyl = static_cast<int>(static_cast<float>(p.nyp + 1) * 2.f / 3.f + 0.5f);
  // Centres the x axis: (2969 - 1980) * 0.5 = 494.5, truncated to 494.
  a.nxa = static_cast<int>(static_cast<float>(p.nxp - a.nxl) * 0.5f);
  // nya is the lower edge, 300 units divided by the scale above the page bottom: nyp 2099 with
  // scale 1 gives 1799.
  a.nya = p.nyp - static_cast<int>(300.f / p.scale + 0.5f);
}

void resetAxisState() {
  AxisState& a = axis();
  // Value-initialising first gives every field not set below its in-class default; the layout call
  // must follow, since it writes nxa, nya, nxl and nyl.
  a = AxisState{};
  setDefaultAxisLayout();
  for (AxisSettings& s : a.axes) {
    s.digits = 1;
    s.ticks = 2;
    s.name.assign(kTextLength, ' ');
    s.labelType = 1;
    s.logLabelForm = 1;  // "10" raised; read on logarithmic axes only
    s.labelDistance = 24;
    s.nameDistance = 30;
    s.axisLine = 1;
    s.colours = {-1, -1, -1, -1};
  }
  a.barDigits = a.contourDigits = a.pieValueDigits = a.piePercentDigits = 1;
  for (std::string& line : a.titleLines) line.assign(kTextLength, ' ');
  a.titleUnderline = {' ', ' ', ' ', ' '};
  a.background = -1;

  // Tolerance of ERRAXS's tests for an empty range or a zero step.
  a.eps = 1.0e-35f;
  a.clipMargin = -1;
  a.savedClip = {0, 0, state().page.nxp, state().page.nyp};

  // In the order lower x, right y, upper x, left y: everything on the lower x and left y sides, a
  // setting of 2 on the other two.
  a.sides = {4, 2, 2, 4};
  a.majorTick = 24;
  a.minorTick = 16;
  a.nameHeight = 36;
  a.frameThickness = 1;
  a.frameColour = -1;
  a.sendAfterAxisSystem = 1;
  a.titleSpacing = 1.5f;
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void AXSPOS(int nxa, int nya) {
  if (JQQLEV(1, 1, "AXSPOS") != 0) return;
  const PageState& p = state().page;
  // Widened: a position near the limits of int plus the origin's shift must not overflow.
  const auto onPage = [](int n, float shift, int size) {
    // The float shift is truncated toward zero before the sum is compared with 0 and the page
    // extent.
    const long long shifted = static_cast<long long>(n) + static_cast<long long>(shift);
    if (shifted >= 0 && shifted <= size) return true;
    // Clamped so that the value warned about fits in an int.
    WARNI1(2, static_cast<int>(std::clamp<long long>(shifted, INT_MIN, INT_MAX)));
    return false;
  };
  // When x fails, y is not checked, so at most one warning is given.
  if (!onPage(nxa, p.originShiftX, p.nxp) || !onPage(nya, p.originShiftY, p.nyp)) return;
  AxisState& a = axis();
  a.nxa = nxa;
  a.nya = p.callerY(nya);
  // With this cleared, a crossed GRAF keeps this position and derives the user origin from it
  // instead of moving the axis system.
  a.originAnchored = 0;
  a.panel = {};  // the caller places the axis system now
}

void AXSLEN(int nxl, int nyl) {
  if (JQQLEV(1, 1, "AXSLEN") != 0) return;
  // Lengths beyond a billion plot units would overflow the window of the axis system.
  constexpr int kLongest = 1000000000;
  if (nxl < 2 || nxl > kLongest) return WARNI1(2, nxl);
  if (nyl < 2 || nyl > kLongest) return WARNI1(2, nyl);
  axis().nxl = nxl;
  axis().nyl = nyl;
  axis().panel = {};
}

void LABDIG(int ndig, std::string_view cax) {
  CHKINI("LABDIG");
  if (JQQVAL(ndig, -2, 100) != 0) return;
  AxisState& a = axis();
  const std::string key = firstThree(cax);
  // The named keys are tested first; any other string falls through to axis selection.
  if (key == "BAR") {
    a.barDigits = ndig;
  } else if (key == "CON") {
    a.contourDigits = ndig;
  } else if (key == "PIE") {
    a.pieValueDigits = a.piePercentDigits = ndig;
  } else if (key == "DAT") {
    a.pieValueDigits = ndig;
  } else if (key == "PER") {
    a.piePercentDigits = ndig;
  } else {
    // selectedAxes, not namedAxes: a string naming no axis changes nothing and gives no warning.
    const auto chosen = selectedAxes(cax);
    for (std::size_t i = 0; i < 3; ++i) {
      if (!chosen[i]) continue;
      // -2 only switches on automatic digits and keeps the previous fixed count.
      if (ndig == -2) {
        a.axes[i].autoDigits = 1;
      } else {
        a.axes[i].digits = ndig;
        a.axes[i].autoDigits = 0;
      }
    }
  }
}

void TICKS(int ntic, std::string_view cax) {
  CHKINI("TICKS");
  if (JQQVAL(ntic, 0, 1000) != 0) return;
  const auto chosen = selectedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) axis().axes[i].ticks = ntic;
}

void NAME(std::string_view cname, std::string_view cax) {
  CHKINI("NAME");
  const auto chosen = selectedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) axis().axes[i].name = blankFilled(cname, kTextLength);
}

void TITLIN(std::string_view ctitle, int nlin) {
  CHKINI("TITLIN");
  // INT_MIN has no positive counterpart, so it is rejected before negation.
  if (nlin == INT_MIN) return WARNI1(2, nlin);
  const int line = nlin < 0 ? -nlin : nlin;
  if (JQQVAL(line, 1, 4) != 0) return;
  const std::size_t i = static_cast<std::size_t>(line - 1);
  axis().titleUnderline[i] = nlin < 0 ? '1' : '0';
  axis().titleLines[i] = blankFilled(ctitle, kTextLength);
}

void AXSBGD(int nclr) {
  CHKINI("AXSBGD");
  axis().background = nclr;
}

}  // namespace miralt
