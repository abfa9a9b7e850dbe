#pragma once
// Number labels of one axis: their texts, their widths and their places beside the ticks.
#include <string>

namespace miralt::detail {

// The text of label number i (from 0) with value v on axis iax (1 x, 2 y, 3 z), at most
// 32 characters, without trailing blanks.
std::string GLABXY(float v, int i, int iscal, int iax);
// Width of the widest label text of the axis from a to e in plot units.
void MAXNUY(float a, float e, float or_, float step, int iax, int& nmax);
// Whether the labels of the axis stay within the most that one axis draws.
bool labelsFit(float a, float e, float or_, float step, int iax);
// Draws the labels of one axis; labext receives their extent away from the axis.
void LABELX(float a, float e, float or_, float step, int nl, int iflag, int nx, int ny,
            int& labext, int iscal, int iax);

}  // namespace miralt::detail
