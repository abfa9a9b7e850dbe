#pragma once
// Plot coordinates to pixels for a drawable of w by h pixels showing the page: the
// screen window, the raster buffer and the SVG view share it.
#include <vector>

namespace miralt::detail {

class RasterBuffer;

// The page extents in the order a drawable receives them: width, height, exchanged for
// a rotated page.
void drawablePage(int& nxp, int& nyp);

// The device scale factor of a drawable of w by h pixels; nxp, nyp as from drawablePage.
float windowScale(int w, int h, int nxp, int nyp);

// A plot coordinate in device units: scaled, plus 0.5, truncated toward zero.
inline int toDevice(float scale, float v) { return static_cast<int>(scale * v + 0.5f); }

// A polygon in plot coordinates as device points, into reused arrays.
void toDevice(float scale, const float* x, const float* y, int n, std::vector<int>& dx,
              std::vector<int>& dy);

// Until the colour table arrives, index 0 shows the page: black, or white in the
// reversed screen mode. Gives the buffer a grey ramp of that kind and clears it.
void givePageColour(RasterBuffer& buffer);

}  // namespace miralt::detail
