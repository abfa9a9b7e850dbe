#pragma once
// Opening and closing a two-dimensional axis system.

namespace miralt::detail {

// Checks the values of one axis; ierr 1 when the axis cannot be drawn.
void ERRAXS(float a, float e, float or_, float step, int nl, int nx, int ny, int& ierr);
// The page-origin shift that centres the axis system with its labels, names and title.
void NEWORI();

}  // namespace miralt::detail
