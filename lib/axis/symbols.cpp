// Marker symbols at plot coordinates and on the points of curves.
#include <cmath>

#include "axis/scaling.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "device/symbol_shapes.h"
#include "axis/curve.h"
#include "line/device_shapes.h"
#include "miralt.h"

namespace miralt::detail {

// Symbols follow the current character height until SYMSIZ sets a size.
void resetSymbolSize() { state().line.curve.symbolSize = state().text.height; }

void drawCurveSymbols(const float* xray, const float* yray, int n) {
  const CurveState& c = state().line.curve;
  float xp = 0.f, yp = 0.f;
  // Every symbolStep-th index from 0 gets a symbol, so step 3 marks points 0, 3, 6; a skipped
  // non-finite point still uses its turn.
  for (int i = 0; i < n; i += c.symbolStep) {
    if (!std::isfinite(xray[i]) || !std::isfinite(yray[i])) continue;
    QQREL2(xray[i], yray[i], xp, yp);
    DSYMBL(c.symbol, xp, yp);
  }
}

void recordLegendEntry() {
  LineState& l = state().line;
  CurveState& c = l.curve;
  if (c.legendPending == 0) return;
  // Cleared first, so each pending curve is recorded once.
  c.legendPending = 0;
  if (c.legendCurve >= kLegendEntries) {
    // The overflow warning is given once; later curves are dropped silently.
    if (c.legendOverflowed == 0) {
      c.legendOverflowed = 1;
      QQSERR("More curves than legend entries (100): the rest stay out of the legend");
      WARNIN(181);
    }
    return;
  }
  LegendEntry& e = c.legend[static_cast<std::size_t>(c.legendCurve)];
  // Copies the current colour, line width, curve mode, symbol and dash pattern for drawing the
  // legend later.
  e.recorded = 1;
  e.colour = state().colour.current;
  e.width = l.width;
  e.mode = c.symbols;
  e.symbol = c.symbol;
  e.dash = l.dash;
  e.dashCount = l.dashCount;
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void SYMBOL(int nsym, int nx, int ny) {
  if (JQQLEV(1, 3, "SYMBOL") != 0) return;
  if (JQQVAL(nsym, 0, kSymbolCount - 1) != 0) return;
  // Plot coordinates go straight to the device, without axis scaling.
  DSYMBL(nsym, static_cast<float>(nx), static_cast<float>(ny));
}

void SYMSIZ(int nsize) {
  CHKINI("SYMSIZ");
  if (JQQVAL(nsize, 1, 10000) != 0) return;
  state().line.curve.symbolSize = nsize;
}

void CRVMOD(std::string_view ckey) {
  CHKINI("CRVMOD");
  const int k = JQQIND("LINE SYMB BOTH ", 3, ckey);
  // LINE, SYMB and BOTH give modes 0, 1 and 2.
  if (k != 0) state().line.curve.symbols = k - 1;
}

void CRVSYM(int nsym) {
  CHKINI("CRVSYM");
  if (JQQVAL(nsym, 0, kSymbolCount - 1) != 0) return;
  state().line.curve.symbol = nsym;
}

void SYMINC(int n) {
  CHKINI("SYMINC");
  if (JQQVAL(n, 1, -1) != 0) return;
  state().line.curve.symbolStep = n;
}

}  // namespace miralt
