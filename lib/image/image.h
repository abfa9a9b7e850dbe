#pragma once
// Internal parts of the raster image routines.
#include <string>

namespace miralt::detail {

class RasterBuffer;

// The pixels that the image routines work on: the device's buffer for screens and raster
// outputs, the buffer of IMGINI for PostScript and PDF; null for other outputs.
RasterBuffer* imagePixels();

// IMGFIN without its checks: ends pixel access and embeds the pixels of PostScript and
// PDF output. MIRFIN calls it when the caller left the image mode on.
void endImageMode();

// The raster image file of a file name's extension for RIMAGE and WIMAGE: the raster kind
// of QQRFIL (1 TIFF, 2 raw image, 4 PNG, 5 PPM, 6 BMP, 7 GIF), 0 when unknown.
int imageFileKind(const std::string& file);
// Loads a PNG or raw image file into the buffer from its upper left corner: 0 done,
// 36 when the file cannot be read, 56 when its format is not one of the two.
int loadImageFile(RasterBuffer& buffer, const std::string& file);

}  // namespace miralt::detail
