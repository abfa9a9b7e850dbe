#pragma once
// The line pipeline: STRTQQ/CONNQQ (shift, parallel offset, dashes) -> QQMOVE/QQDRAW
// (100-point buffer, affine transformation) -> QQSTRK (clipping, wide lines) -> XJDRAW.

namespace miralt::detail {

void STRTQQ(float x, float y);
void CONNQQ(float x, float y);
void connectPoints(const float* x, const float* y, int n);  // CONNQQ of each point in turn
void QQMOVE(float x, float y);
void QQDRAW(float x, float y);
// QQDRAW of each point moved by (dx, dy).
void drawShifted(const float* x, const float* y, int n, float dx, float dy);
void QQSTRK();  // empties the polyline buffer: "finish the pending line"
void LINEQQ(int nx1, int ny1, int nx2, int ny2);
void CLIP2D(float x1, float y1, float x2, float y2);
void BTRF01(float& x, float& y);
void restartDash();  // the dash walk starts again at the first element, pen down

// Point tests against the clipping window of the line state.
// CHKVAL: kx, ky = 1 below, 2 inside, 3 above the rectangle (tolerance 0.001); kout = the
// number of codes that are not 2.
void CHKVAL(float x, float y, int& kx, int& ky, int& kout, int nxmin, int nymin, int nxmax,
            int nymax);
int JQQCLP(float x, float y);  // 1 outside the clipping window (rectangle or circle), else 0
// The first of the points from..n-1 outside the clipping window, or n.
int firstOutside(const float* x, const float* y, int from, int n);

}  // namespace miralt::detail
