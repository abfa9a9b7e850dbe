/*
 * Line crossings, where a line meets an ellipse centred on the origin, and direction angles for
 * the line stages. Near-zero differences return a fixed value instead of dividing by them.
 */
#include "line/geometry.h"

#include <cmath>
#include <numbers>

namespace miralt::detail {

float XCUT(float x1, float y1, float x2, float y2, float y) {
  // A horizontal line has no single x at height y, so x1 stands in for it.
  if (std::fabs(y2 - y1) < kZeroThreshold) return x1;
  return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

float YCUT(float x1, float y1, float x2, float y2, float x) {
  if (std::fabs(x2 - x1) < kZeroThreshold) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void CUTCRC(float a, float b, float x1, float y1, float x2, float y2, float* xray, float* yray,
            int& n) {
  // Double precision: steep chords make the quadratic ill-conditioned in single precision.
  const double a2 = double(a) * a, b2 = double(b) * b;
  n = 0;
  // Points at least 0.1 apart in x use y = m x + c put into the ellipse, giving qa x² + qb x + qc
  // = 0. Closer points are taken as the vertical line x = x1.
  if (std::fabs(x1 - x2) >= 0.1f) {
    const double m = (double(y2) - y1) / (double(x2) - x1);
    const double c = y1 - m * x1;
    const double qa = 1.0 / a2 + m * m / b2, qb = 2.0 * m * c / b2, qc = c * c / b2 - 1.0;
    const double disc = qb * qb - 4.0 * qa * qc;
    if (disc < 0.0) return;
    const double root = std::sqrt(disc);
    // qa is positive, so the + root is the larger x and comes first. A discriminant below the
    // threshold counts as a tangent and gives one point.
    const double xs[2] = {(-qb + root) / (2.0 * qa), (-qb - root) / (2.0 * qa)};
    n = disc < kZeroThreshold ? 1 : 2;
    for (int i = 0; i < n; ++i) {
      xray[i] = static_cast<float>(xs[i]);
      yray[i] = static_cast<float>(m * xs[i] + c);
    }
    return;
  }
  // For a vertical line, y = ±b·sqrt(1 − x1²/a²). For example, a = b = 2 and x1 = 0 give y = 2 and
  // then −2.
  const double t = 1.0 - double(x1) * x1 / a2;
  if (t < 0.0) return;
  const double y = std::sqrt(b2 * t);
  n = t < kZeroThreshold ? 1 : 2;
  xray[0] = xray[1] = x1;
  yray[0] = static_cast<float>(y);
  yray[1] = static_cast<float>(-y);
}

float QQATAN(float dy, float dx) {
  if (std::fabs(dx) > kZeroThreshold) return std::atan(dy / dx);
  return dy >= 0.f ? std::numbers::pi_v<float> / 2 : -std::numbers::pi_v<float> / 2;
}

float directionAngle(float dx, float dy) {
  float a = QQATAN(dy, dx);
  // atan only gives the right half-plane, so leftward directions add or subtract π. For example,
  // (−1, 1) gives −π/4 + π = 3π/4.
  if (dx < -kZeroThreshold) a += dy >= 0.f ? std::numbers::pi_v<float> : -std::numbers::pi_v<float>;
  return a;
}

}  // namespace miralt::detail
