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

}  // namespace miralt::detail
