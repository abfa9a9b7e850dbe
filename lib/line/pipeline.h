#pragma once
// The line pipeline: STRTQQ/CONNQQ (shift, parallel offset, dashes) -> QQMOVE/QQDRAW
// (100-point buffer, affine transformation) -> QQSTRK (clipping, wide lines) -> XJDRAW.

namespace miralt::detail {

void STRTQQ(float x, float y);
void CONNQQ(float x, float y);
void QQMOVE(float x, float y);
void QQDRAW(float x, float y);
void QQSTRK();  // empties the polyline buffer: "finish the pending line"
void LINEQQ(int nx1, int ny1, int nx2, int ny2);
void CLIP2D(float x1, float y1, float x2, float y2);
void BTRF01(float& x, float& y);

}  // namespace miralt::detail
