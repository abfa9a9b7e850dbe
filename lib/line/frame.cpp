#include <cmath>
#include <cstdlib>

#include "core/state.h"
#include "device/primitives.h"
#include "line/device_shapes.h"
#include "line/pipeline.h"

namespace miralt::detail {

void DFRAME(int nx, int ny, int nw, int nh, int nthk, float angle) {
  const float a = angle * state().page.degToRad;
  const float c = std::cos(a), s = std::sin(a);
  const float x0 = static_cast<float>(nx), y0 = static_cast<float>(ny);
  // Turned counter-clockwise on the page about the upper left corner.
  auto turned = [&](float x, float y, float& tx, float& ty) {
    tx = x0 + (x - x0) * c + (y - y0) * s;
    ty = y0 - (x - x0) * s + (y - y0) * c;
  };
  // The first rectangle lies on the edge, each further one a plot unit outside (inside
  // for a negative thickness).
  const float step = nthk > 0 ? 1.f : -1.f;
  for (int i = 0; i < std::abs(nthk); ++i) {
    const float d = static_cast<float>(i) * step;
    const float left = x0 - d, top = y0 - d;
    const float right = static_cast<float>(nx + nw - 1) + d;
    const float bottom = static_cast<float>(ny + nh - 1) + d;
    if (right < left || bottom < top) break;
    const float xs[5] = {left, right, right, left, left};
    const float ys[5] = {top, top, bottom, bottom, top};
    for (int k = 0; k < 5; ++k) {
      float tx, ty;
      turned(xs[k], ys[k], tx, ty);
      if (k == 0)
        QQMOVE(tx, ty);
      else
        QQDRAW(tx, ty);
    }
  }
}

}  // namespace miralt::detail
