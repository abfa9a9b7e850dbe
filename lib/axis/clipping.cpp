#include "axis/clipping.h"

#include <algorithm>

#include "core/state.h"

namespace miralt::detail {

void SETCLP(int nxl, int nyl) {
  AxisState& a = state().axis;
  const PageState& p = state().page;
  const int x0 = a.nxa + static_cast<int>(p.originShiftX);
  const int y0 = a.nya + static_cast<int>(p.originShiftY);
  const int m = a.clipMargin;
  a.clipLeft = std::max(x0 - m, 0);
  a.clipTop = std::max(y0 - nyl - m + 1, 0);
  a.clipRight = std::min(x0 + nxl - 1 + m, p.nxp);
  a.clipBottom = std::min(y0 + m, p.nyp);
  a.rightEndX = a.nxa + nxl - 1;
  a.topY = a.nya - nyl + 1;
  a.circleX = static_cast<float>(x0) + static_cast<float>(nxl) / 2.f;
  a.circleY = static_cast<float>(y0) - static_cast<float>(nyl) / 2.f;
  a.circleRadius = static_cast<float>(m) + static_cast<float>(std::min(nxl, nyl)) / 2.f;
}

}  // namespace miralt::detail
