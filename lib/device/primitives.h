#pragma once
// The narrow waist between everything that draws and the chosen output: every line point
// ends in XJDRAW, every colour change in QQSCLR.
#include <span>
#include <string_view>

#include "device/device.h"

namespace miralt::detail {

void XJDRAW(float x, float y, int ipen);  // plot coordinates; pen 2 draw, 3 move
// A whole polyline in plot coordinates: see Device::polyline.
void drawPolyline(std::span<const float> x, std::span<const float> y, bool continues);
void QQSCLR(int iclr);                    // colour value: index, or 0x01BBGGRR
void SHWVLT();
// Real text on the output; false when it holds none (the caller strokes the text).
bool XJTEXT(const TextRun& run);
FontSource outputFontSource();

void QQSBUF(std::string_view item);       // record buffer of the text and CGM outputs
void QPSBUF(std::string_view text);       // PostScript line buffer

// A colour value as the output receives it. A colour value is a table index (remainder
// by 256, with the sign of the value) or, with the top byte 1, an explicit colour
// 0x01BBGGRR, which indexed outputs show as the nearest table entry.
struct Colour {
  int index;  // colour-table index; -1 for an explicit colour
  Rgb rgb;
};
Colour decodeColour(int value);

// The table index whose entry is nearest to the components 0 to 255 (sum of the absolute
// differences; the lowest index wins ties); only the meaningful entries are searched.
void QQGIDX(int& idx, int ir, int ig, int ib);
// Number of meaningful entries of a table: 9 for table 0, 16 for table 7, else 256.
int meaningfulEntries(int tableNumber);

void GBYT01(int i2, int& ilo, int& ihi);
void GBYT03(int irgb, int& ir, int& ig, int& ib);

}  // namespace miralt::detail
