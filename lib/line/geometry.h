#pragma once
// Plane geometry shared by the line stages. Angles follow the page with y taken upwards.

namespace miralt::detail {

constexpr float kZeroThreshold = 1.0e-35f;  // magnitudes below it count as zero

// x at height y on the line through (x1, y1), (x2, y2); x1 for a horizontal line.
float XCUT(float x1, float y1, float x2, float y2, float y);
// y at abscissa x on the line through (x1, y1), (x2, y2); y1 for a vertical line.
float YCUT(float x1, float y1, float x2, float y2, float x);

// Intersections of the line through two points with the ellipse x²/a² + y²/b² = 1; n is
// 0, 1 or 2, the larger x first.
void CUTCRC(float a, float b, float x1, float y1, float x2, float y2, float* xray, float* yray,
            int& n);

// atan(dy/dx), or ±π/2 for a vertical direction.
float QQATAN(float dy, float dx);
// The full-circle direction of (dx, dy): π going left, ±π/2 going up or down.
float directionAngle(float dx, float dy);

}  // namespace miralt::detail
