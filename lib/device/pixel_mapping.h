#pragma once
// Plot coordinates to the pixels of the screen window and the raster buffer.
#include <vector>

namespace miralt::detail {

class RasterBuffer;

// A plot coordinate in device units: scaled, plus 0.5, truncated toward zero.
inline int toDevice(float scale, float v) { return static_cast<int>(scale * v + 0.5f); }

// A polygon in plot coordinates as device points, into reused arrays.
void toDevice(float scale, const float* x, const float* y, int n, std::vector<int>& dx,
              std::vector<int>& dy);

// Until the colour table arrives, index 0 shows the page: black, or white in the
// reversed screen mode. Gives the buffer a grey ramp of that kind and clears it.
void givePageColour(RasterBuffer& buffer);

}  // namespace miralt::detail
