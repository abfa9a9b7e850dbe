#pragma once
// What error bars and bar graphs share: their user points in plot coordinates and the
// report of the points they had to leave out.

namespace miralt::detail {

// A user point in plot coordinates; a value that is not positive on a logarithmic axis
// lies beyond the low end of that axis, so a bar reaching it runs to the border.
void markPoint(float x, float y, float& xp, float& yp);
// One warning for the points a call left out (values not finite, negative errors).
void warnSkipped(int count);
// Whether a value lies on the axis iax (0 x, 1 y) rather than beyond a logarithmic one.
bool onScale(float v, int iax);

}  // namespace miralt::detail
