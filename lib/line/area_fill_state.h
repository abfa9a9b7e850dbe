#pragma once
// Shading state of the area fill, kept in the line subsystem's part of the state block.

namespace miralt::detail {

// A pattern code taken apart: angle, hatch type, spacing and the optional second family.
struct HatchPattern {
  int angle = 0;        // degrees of the first family of hatch lines
  int type = 0;         // hundreds digit: 2, 3, 4 grouped lines; 5, 6, 7 dashed lines
  int cross = 0;        // 1: a second family at right angles
  float spacing = 0.f;  // distance between hatch lines in plot units
  int groupSize = 0;    // lines drawn per group; 0 means every line is drawn
  int gapCount = 0;     // lines skipped after each group
  int lineType = 0;     // built-in line type of the hatch lines (0 solid)
};

struct AreaFillState {
  int pattern = 0;  // the argument of the last SHDPAT
  HatchPattern hatch;
  // Turn of the family being hatched; DLINEF turns its pieces back by it.
  float turnSin = 0.f, turnCos = 1.f;
};

}  // namespace miralt::detail
