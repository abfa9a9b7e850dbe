#pragma once
// Raster image files written from a raster buffer. Each writer returns 0, or 1 when the
// file could not be written (a partly written file is removed).
//
// An indexed buffer keeps its table in the PNG, TIFF, GIF and BMP files (8-bit palette);
// a true-colour buffer gives 24-bit RGB files (GIF: reduced to at most 256 colours). PPM
// is always binary RGB ("P6").
//
// The raw image format ("IMAG", extension img), all numbers little-endian:
//   bytes 0-7    "MIRIMAG1"
//   bytes 8-11   width in pixels
//   bytes 12-15  height in pixels
//   bytes 16-19  bytes per pixel: 1 (indexed) or 3 (R, G, B)
//   indexed only: 256 colour-table entries of 3 bytes R, G, B
//   then the pixels row by row from the top, each row left to right, without padding.
#include <string>

namespace miralt::detail {

class RasterBuffer;

int qqppng(const RasterBuffer& buffer, const std::string& file);
int qqptif(const RasterBuffer& buffer, const std::string& file);
int qqpgif(const RasterBuffer& buffer, const std::string& file);
int qqpbmp(const RasterBuffer& buffer, const std::string& file);
int qqpppm(const RasterBuffer& buffer, const std::string& file);
int qqpimg(const RasterBuffer& buffer, const std::string& file);

// The file of raster kind `kind` (raster device code - 600: 1 TIFF, 2 IMAG, 4 PNG, 5 PPM,
// 6 BMP, 7 GIF). Another kind writes nothing and gives 1.
int QQRFIL(const RasterBuffer& buffer, int kind, const std::string& file);

}  // namespace miralt::detail
