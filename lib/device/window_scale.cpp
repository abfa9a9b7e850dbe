#include "device/window_scale.h"

#include <algorithm>

#include "core/state.h"

namespace miralt::detail {

float windowScale(int w, int h) {
  const PageState& p = state().page;
  const float fw = static_cast<float>(w - 1), fh = static_cast<float>(h - 1);
  float f = std::min(fw / static_cast<float>(p.nxp), fh / static_cast<float>(p.nyp));
  if (p.pageFit == 0) f = std::min(f, (p.nxp > p.nyp ? fw : fh) * p.scale / 2969.f);
  return f;
}

}  // namespace miralt::detail
