#pragma once
// The clipping window of the axis system and the switch between it and the page.

namespace miralt::detail {

// Computes the axis-system window from the final position and the lengths.
void SETCLP(int nxl, int nyl);
// The circle of CLPCIR, moved by the page-origin shift, as the clipping circle.
void takeGivenCircle();
// ioff 0: clip to the axis system; 1: back to the window in force before.
void SCLPAX(int ioff);

}  // namespace miralt::detail
