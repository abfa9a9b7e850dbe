#include "device/pixel_mapping.h"

#include <algorithm>

#include "core/state.h"
#include "device/platform/raster_buffer.h"

namespace miralt::detail {

void drawablePage(int& nxp, int& nyp) {
  const PageState& page = state().page;
  nxp = page.rotated ? page.nyp : page.nxp;
  nyp = page.rotated ? page.nxp : page.nyp;
}

float windowScale(int w, int h, int nxp, int nyp) {
  const PageState& page = state().page;
  float f = std::min(static_cast<float>(w - 1) / static_cast<float>(nxp),
                     static_cast<float>(h - 1) / static_cast<float>(nyp));
  // Unless the page is to fill the drawable, one plot unit stays at most the size it has
  // on a landscape page of the default width.
  if (!page.pageFit) {
    const int side = nxp > nyp ? w : h;
    f = std::min(f, static_cast<float>(side - 1) * page.scale / 2969.f);
  }
  return f;
}

void toDevice(float scale, const float* x, const float* y, int n, std::vector<int>& dx,
              std::vector<int>& dy) {
  dx.resize(static_cast<std::size_t>(n));
  dy.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) dx[i] = toDevice(scale, x[i]), dy[i] = toDevice(scale, y[i]);
}

void givePageColour(RasterBuffer& buffer) {
  const bool reversed = state().core.effectiveScreenMode == 2;
  int table[256];
  for (int i = 0; i < 256; ++i) table[i] = (reversed ? 255 - i : i) * 0x010101;
  buffer.qqvvlt(table, 256);
  buffer.qqvers();
}

}  // namespace miralt::detail
