#pragma once
// Plot coordinates to the pixels of the screen window and the raster buffer.
#include <vector>

#include "core/rounding.h"

namespace miralt::detail {

// A plot coordinate in device units: scaled, plus 0.5, truncated toward zero.
inline int toDevice(float scale, float v) { return rounded(scale * v); }
inline int toDevice(float scale, int v) { return toDevice(scale, static_cast<float>(v)); }

// A box of plot coordinates as device pixels: the corners are mapped, not the sizes, so
// neighbouring boxes meet without gaps; a box never shrinks below one pixel.
void toDeviceBox(float scale, int x, int y, int w, int h, int& dx, int& dy, int& dw, int& dh);

// A polygon in plot coordinates as device points, into reused arrays.
void toDevice(float scale, const float* x, const float* y, int n, std::vector<int>& dx,
              std::vector<int>& dy);

}  // namespace miralt::detail
