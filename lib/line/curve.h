#pragma once
// Curves through user data and their automatic attributes.

namespace miralt::detail {

// Advances the automatic curve attributes after a curve.
void CHNATT();

// The plot coordinates of a user point (QQREL2) for curves and the routines like them;
// false for a gap: a point that is not finite, given or mapped (NaN, infinity, overflow).
bool plotPoint(float x, float y, float& xp, float& yp);

}  // namespace miralt::detail
