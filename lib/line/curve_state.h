#pragma once
// Members of the state block for curves: curve settings, marker symbols, the automatic
// attributes and the legend bookkeeping.
#include <array>

namespace miralt::detail {

// What the automatic attribute cycle changes from curve to curve.
enum AttributeChange {
  kCycleColour = 1,
  kCycleDash = 2,
  kCycleSymbol = 4,
  kCycleAll = kCycleColour | kCycleDash | kCycleSymbol
};

// What CURVE recorded of one curve for the legend.
struct LegendEntry {
  int recorded = 0;  // 1 once a curve recorded this entry
  int colour = 0;
  int width = 1;
  int mode = 0;      // curve mode, as the curve settings' symbol mode
  int symbol = 0;
  std::array<int, 10> dash{1};  // the dash pattern: lengths of pen down and up in turn
  int dashCount = 1;
};

constexpr int kLegendEntries = 100;

struct CurveState {
  int symbols = 0;         // curve mode: 0 lines only, 1 symbols only, 2 lines and symbols
  int symbol = 0;          // marker symbol of the next curves
  int symbolStep = 1;      // a symbol on every symbolStep-th point
  int symbolSize = 0;      // marker symbol size in plot units; set at every reset
  int thickness = 1;       // parallel passes before the device resolution factor
  int period = 1;          // the attributes advance after this many curves
  int attributeMode = 0;   // what the attribute index changes: bits of AttributeChange
  int attribute = 1;       // automatic attribute index, 1 to 30
  int legendCurve = 0;     // curve counter of the legend
  int legendPending = 1;   // the next curve records a legend entry
  int sinceAdvance = 1;    // curves drawn since the last advance
  int cycledColour = -1;   // the colour the cycle gave the last curve; -1 none
  int cycledSymbol = -1;   // the symbol the cycle gave the last curve; -1 none
  std::array<LegendEntry, kLegendEntries> legend{};
  int legendOverflowed = 0;  // 1 once a curve found no free legend entry
};

}  // namespace miralt::detail
