#pragma once
// Curves through user data, their marker symbols and their automatic attributes.

namespace miralt::detail {

// Curve modes kept in the curve settings' symbol mode.
constexpr int kLinesOnly = 0, kSymbolsOnly = 1, kLinesAndSymbols = 2;

// Advances the automatic curve attributes after a curve.
void CHNATT();
// The curve's symbol on every symbol-step-th point that is finite, in user coordinates.
void drawCurveSymbols(const float* xray, const float* yray, int n);
// Records the curve's attributes for the legend when an entry is pending.
void recordLegendEntry();
// The symbol size of a new page: the character height just reset.
void resetSymbolSize();

// The plot coordinates of a user point (QQREL2) for curves and the routines like them;
// false for a gap: a point that is not finite, given or mapped (NaN, infinity, overflow).
bool plotPoint(float x, float y, float& xp, float& yp);

}  // namespace miralt::detail
