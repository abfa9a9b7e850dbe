/*
 * Maps plot boxes and polygons to device pixels through the scalar toDevice rounding.
 */
#include "device/pixel_mapping.h"

#include <algorithm>

namespace miralt::detail {

void toDeviceBox(float scale, int x, int y, int w, int h, int& dx, int& dy, int& dw, int& dh) {
  dx = toDevice(scale, x), dy = toDevice(scale, y);
  // At scale 1.5, x=1 and w=1 give dx=2 and a right edge of 3, so dw=1; w=0 gives 0, raised to 1.
  dw = std::max(toDevice(scale, x + w) - dx, 1);
  dh = std::max(toDevice(scale, y + h) - dy, 1);
}

void toDevice(float scale, const float* x, const float* y, int n, std::vector<int>& dx,
              std::vector<int>& dy) {
  dx.resize(static_cast<std::size_t>(n));
  dy.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) dx[i] = toDevice(scale, x[i]), dy[i] = toDevice(scale, y[i]);
}

}  // namespace miralt::detail
