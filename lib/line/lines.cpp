// Public line routines on top of the pipeline.
#include <cmath>

#include "core/level.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

void LINEQQ(int nx1, int ny1, int nx2, int ny2) {
  STRTQQ(static_cast<float>(nx1), static_cast<float>(ny1));
  CONNQQ(static_cast<float>(nx2), static_cast<float>(ny2));
}

}  // namespace miralt::detail

namespace miralt {

void LINE(int nx1, int ny1, int nx2, int ny2) {
  if (detail::JQQLEV(1, 3, "LINE") != 0) return;
  detail::LINEQQ(nx1, ny1, nx2, ny2);
}

// A point that is not a finite number breaks the line: the pending line is finished and
// the next point drawn starts a new one.
void XMOVE(float x, float y) {
  if (detail::JQQLEV(1, 3, "XMOVE") != 0) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return detail::QQSTRK();
  detail::QQMOVE(x, y);
}

void XDRAW(float x, float y) {
  if (detail::JQQLEV(1, 3, "XDRAW") != 0) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return detail::QQSTRK();
  detail::QQDRAW(x, y);
}

}  // namespace miralt
