// Public setters of the line ends, joins and hardware widths, and of the curve settings.
#include <limits>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/line_style.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

namespace {

// Upper bound of MITLIM's check, so the limit is bounded only below by 1.
constexpr float kLargest = std::numeric_limits<float>::max();

}  // namespace

void LINCAP(std::string_view ckey) {
  if (JQQLEV(1, 3, "LINCAP") != 0) return;
  // The key's position gives k: BUTT 1, ROUN 2, SQUA 3, unknown 0. So capMode becomes 0 butt, 1
  // round or 2 square.
  const int k = JQQIND("BUTT ROUN SQUA ", 3, ckey);
  if (k == 0) return;
  // The pending line is stroked with its old cap before the new cap applies.
  QQSTRK();
  state().line.capMode = k - 1;
}

void MITLIM(float x) {
  if (JQQLEV(1, 3, "MITLIM") != 0 || checkReal(x, 1.f, kLargest) != 0) return;
  QQSTRK();
  state().line.mitreLimit = x;
}

void LINHRD(std::string_view ckey) {
  if (JQQLEV(1, 3, "LINHRD") != 0) return;
  const int on = JQQONF(ckey);
  if (on < 0) return;
  LineState& l = state().line;
  l.hardwareWidth = on;
  applyLineWidth(l.width);  // the output learns the width anew under the new switch
}

void CRVTHK(int n) {
  if (JQQLEV(1, 3, "CRVTHK") != 0 || JQQVAL(n, 1, 100) != 0) return;
  state().line.curve.thickness = n;
}

void ATTMOD(std::string_view ckey) {
  if (JQQLEV(1, 3, "ATTMOD") != 0) return;
  static constexpr int kModes[] = {0, kCycleColour, kCycleDash, kCycleSymbol, kCycleAll};
  // The key's position picks from kModes; for example, DASH is third and gives kCycleDash. An
  // unknown key leaves the mode unchanged.
  const int k = JQQIND("NONE COLO DASH SYMB ALL  ", 5, ckey);
  if (k != 0) state().line.curve.attributeMode = kModes[k - 1];
}

void ATTPER(int n) {
  if (JQQLEV(1, 3, "ATTPER") != 0 || JQQVAL(n, 1, -1) != 0) return;
  state().line.curve.period = n;
}

}  // namespace miralt
