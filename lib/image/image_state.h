#pragma once
// Members of the state block owned by the image subsystem.
#include <memory>

namespace miralt::detail {

class RasterBuffer;

struct ImageState {
  int mode = 0;        // 1 between IMGINI and IMGFIN
  int trueColour = 0;  // pixel values are explicit colours 0x01BBGGRR instead of indices
  // The part of the pixels that IMGFIN embeds: a given rectangle (box), the box of drawn
  // pixels (crop, the default), or the whole page when both are off.
  int crop = 0;
  int boxOn = 0;
  int boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
  int transparency = -1;  // -1 none; otherwise white pixels of the image stay transparent
  // The pixels behind PostScript and PDF output, from IMGINI to IMGFIN. Screens and
  // raster outputs keep their own buffer in the device.
  std::shared_ptr<RasterBuffer> buffer;
};

// Defaults of the members above, for RESALL.
void resetImageState();

}  // namespace miralt::detail
