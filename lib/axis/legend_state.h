#pragma once
// Members of the state block for the legend: texts and layout. The entries themselves are
// recorded by the curves (line/curve_state.h).
#include <array>
#include <string>

#include "line/curve_state.h"

namespace miralt::detail {

struct LegendState {
  std::array<std::string, kLegendEntries> texts;  // empty: the entry stays out
  std::string title;
  int position = 1;    // 1 "UR", 2 "UL", 3 "LR", 4 "LL", 5 "RIGHT", 6 at the given point
  int x = 0, y = 0;    // upper left corner for position 6
  int frame = 1;       // frame thickness; 0 none
  int background = -1; // colour value; -1 none
};

}  // namespace miralt::detail
