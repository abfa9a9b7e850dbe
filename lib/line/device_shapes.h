#pragma once
// Boxes, polygons, frames and marker symbols: the output draws them itself where it can,
// else they are drawn with lines through the pipeline.

namespace miralt::detail {

void DBOX(int nx, int ny, int nw, int nh, int iclr);
void DAREAF(const float* xray, const float* yray, int n);
void DFRAME(int nx, int ny, int nw, int nh, int nthk, float angle);
// Marker symbol nsym centred at (x, y) in plot coordinates, in the current colour and
// symbol size; symbols out of range and points that are not finite draw nothing.
void DSYMBL(int nsym, float x, float y);

}  // namespace miralt::detail
