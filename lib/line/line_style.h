#pragma once
// Line styles: the dash pattern as one value, for code that changes it for a while and
// gives it back, and the line width.
#include <array>

namespace miralt::detail {

struct DashPattern {
  std::array<int, 10> lengths{};
  int count = 1;
  int lineType = 0;  // the built-in pattern it came from (LINTYP)
};

// Built-in pattern ntyp (0 to 7) scaled to the device resolution, as LINTYP sets it.
DashPattern builtinDash(int ntyp);
DashPattern currentDash();
// Finishes the pending line and makes the pattern current, its walk at the first element.
void setDash(const DashPattern& p);

// LINWID's work for a checked width: the output learns it with the hardware-width switch.
void applyLineWidth(int nwidth);

}  // namespace miralt::detail
