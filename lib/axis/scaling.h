#pragma once
// The mapping from user to plot coordinates of a two-dimensional axis system, its range
// checks and its automatic scaling.

namespace miralt::detail {

// Fixes the mapping of both axes from the eight GRAF values.
void SXYSCL(float xa, float xe, float xor_, float xstp, float ya, float ye, float yor, float ystp);
// One user point in plot coordinates, fractions kept, clamped to +-1000000.
void QQREL2(float x, float y, float& xp, float& yp);
// QQREL2 of n points, in bulk on linear axes.
void QQREL2(const float* x, const float* y, int n, float* xp, float* yp);
// 1 with warning 27 when an array holds a non-positive value for a logarithmic axis.
int JQQLOG(const float* xray, const float* yray, int n);
int JQQLGX(const float* ray, int n, int iax);
// Reports every point outside the axis range.
void CHKSCL(const float* xray, const float* yray, int n);
// Automatic scaling of axis iax (1 x, 2 y) when its range was recorded from data.
void GSCALE(float& a, float& e, float& or_, float& step, int iax);


}  // namespace miralt::detail
