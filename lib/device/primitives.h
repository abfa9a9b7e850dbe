#pragma once
// The narrow waist between everything that draws and the chosen output: every line point
// ends in XJDRAW, every colour change in QQSCLR.
#include <string_view>

#include "device/device.h"

namespace miralt::detail {

void XJDRAW(float x, float y, int ipen);  // plot coordinates; pen 2 draw, 3 move
void QQSCLR(int iclr);                    // colour value: index, or 0x01BBGGRR
void SHWVLT();
// Real text on the output; false when it holds none (the caller strokes the text).
bool XJTEXT(const TextRun& run);
FontSource outputFontSource();

void QQSBUF(std::string_view item);       // record buffer of the text and CGM outputs
void QPSBUF(std::string_view text);       // PostScript line buffer

// Device-level fills and frames with their fast paths.
void DBOX(int nx, int ny, int nw, int nh, int iclr);
void DAREAF(const float* xray, const float* yray, int n);
void DFRAME(int nx, int ny, int nw, int nh, int nthk, float angle);
// Marker symbol nsym centred at (x, y) in plot coordinates, in the current colour and
// symbol size; symbols out of range and points that are not finite draw nothing.
void DSYMBL(int nsym, float x, float y);

void GBYT01(int i2, int& ilo, int& ihi);
void GBYT03(int irgb, int& ir, int& ig, int& ib);

}  // namespace miralt::detail
