/*
 * Finds the device scale factor at which the page fits a window of the given pixel size.
 */
#include "device/window_scale.h"

#include <algorithm>

#include "core/state.h"

namespace miralt::detail {

float windowScale(int w, int h, bool fit) {
  const PageState& p = state().page;
  const float fw = static_cast<float>(w - 1), fh = static_cast<float>(h - 1);
  float f = std::min(fw / static_cast<float>(p.nxp), fh / static_cast<float>(p.nyp));
  // The window side along the page's longer side sets the 1:1 limit.
  if (!fit) f = std::min(f, (p.nxp > p.nyp ? fw : fh) * p.scale / 2969.f);
  return f;
}

float windowScale(int w, int h) { return windowScale(w, h, state().page.pageFit != 0); }

}  // namespace miralt::detail
