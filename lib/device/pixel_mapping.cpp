#include "device/pixel_mapping.h"

#include "core/state.h"
#include "device/platform/raster_buffer.h"

namespace miralt::detail {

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
