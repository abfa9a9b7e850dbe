#pragma once
// Members of the state block owned by the line subsystem.
#include "line/area_fill_state.h"

namespace miralt::detail {

struct LineState {
  // ---- Area fill: shading pattern (SHDPAT) and hatching ----
  AreaFillState fill;
};

}  // namespace miralt::detail
