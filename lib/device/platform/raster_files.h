#pragma once
// Raster image files written from a raster buffer into an output stream; a failure stays
// in the stream.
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
#include "device/platform/output_stream.h"

namespace miralt::detail {

class RasterBuffer;

void qqppng(const RasterBuffer& buffer, OutputStream& out);
void qqptif(const RasterBuffer& buffer, OutputStream& out);
void qqpgif(const RasterBuffer& buffer, OutputStream& out);
void qqpbmp(const RasterBuffer& buffer, OutputStream& out);
void qqpppm(const RasterBuffer& buffer, OutputStream& out);
void qqpimg(const RasterBuffer& buffer, OutputStream& out);

// The file of raster kind `kind` (raster device code - 600: 1 TIFF, 2 IMAG, 4 PNG, 5 PPM,
// 6 BMP, 7 GIF), closed; returns why it is not whole, empty when it is.
std::string QQRFIL(const RasterBuffer& buffer, int kind, OutputStream out);

}  // namespace miralt::detail
