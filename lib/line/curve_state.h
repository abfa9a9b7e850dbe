#pragma once
// Members of the state block for curves: fixed curve settings and the automatic attributes.

namespace miralt::detail {

// What the automatic attribute cycle changes from curve to curve.
enum AttributeChange { kCycleColour = 1, kCycleDash = 2, kCycleAll = kCycleColour | kCycleDash };

struct CurveState {
  int symbols = 0;         // 0: lines only; a single point needs symbols
  int thickness = 1;       // parallel passes before the device resolution factor
  int period = 1;          // the attributes advance after this many curves
  int attributeMode = 0;   // what the attribute index changes: bits of AttributeChange
  int attribute = 1;       // automatic attribute index, 1 to 30
  int legendCurve = 0;     // curve counter of the legend
  int legendPending = 1;   // the next curve records a legend entry
  int sinceAdvance = 1;    // curves drawn since the last advance
};

}  // namespace miralt::detail
