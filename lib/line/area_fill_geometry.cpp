#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/allocation.h"
#include "line/area_fill.h"

namespace miralt::detail {

namespace {

constexpr int kMaxCrossings = 100;
constexpr float kZero = 1.0e-35f;

int floorMod(long long k, int period) {
  int m = static_cast<int>(k % period);
  return m < 0 ? m + period : m;
}

constexpr int kMostArcPoints = 1024;  // of one arc of a polygon cut to a disc
constexpr double kTwoPi = 6.283185307179586;

// The points of a circle strictly between the angle from and from + sweep (radians, either
// way), with chords of at most the given angle.
void arcPoints(const Disc& d, double from, double sweep, double chord, PolygonCut& cut) {
  const int steps = std::min(static_cast<int>(std::ceil(std::fabs(sweep) / chord)), kMostArcPoints);
  for (int k = 1; k < steps; ++k) {
    const double a = from + sweep * k / steps;
    cut.x.push_back(static_cast<float>(d.x + d.r * std::cos(a)));
    cut.y.push_back(static_cast<float>(d.y + d.r * std::sin(a)));
  }
}

// The angle from one direction to another, turning the given way (+1 with growing angle).
double sweepBetween(double from, double to, int turn) {
  double sweep = turn > 0 ? to - from : from - to;
  sweep -= kTwoPi * std::floor(sweep / kTwoPi);
  return turn * sweep;
}

}  // namespace

void GKSORT(const float* values, int n, int* order) {
  std::iota(order, order + n, 0);
  std::sort(order, order + n, [values](int a, int b) { return values[a] < values[b]; });
}

void clipPolygon(const float* xray, const float* yray, int n, const Box& box, PolygonCut& cut) {
  std::vector<float>& x = cut.x;
  std::vector<float>& y = cut.y;
  x.assign(xray, xray + n);
  y.assign(yray, yray + n);
  std::vector<float>& inX = cut.workX;
  std::vector<float>& inY = cut.workY;
  // One pass per edge: the side that is kept, as a signed distance from the edge.
  const auto pass = [&](auto distance) {
    inX.swap(x), inY.swap(y);
    x.clear(), y.clear();
    const std::size_t m = inX.size();
    for (std::size_t i = 0; i < m; ++i) {
      const std::size_t j = i + 1 == m ? 0 : i + 1;
      const float di = distance(inX[i], inY[i]), dj = distance(inX[j], inY[j]);
      if (di >= 0.f) x.push_back(inX[i]), y.push_back(inY[i]);
      if ((di >= 0.f) != (dj >= 0.f)) {
        const float t = di / (di - dj);
        x.push_back(inX[i] + t * (inX[j] - inX[i]));
        y.push_back(inY[i] + t * (inY[j] - inY[i]));
      }
    }
  };
  pass([&](float px, float) { return px - box.xmin; });
  pass([&](float px, float) { return box.xmax - px; });
  pass([&](float, float py) { return py - box.ymin; });
  pass([&](float, float py) { return box.ymax - py; });
}

double doubledArea(const float* xray, const float* yray, int n) {
  double area = 0.0;
  for (int i = 0, j = n - 1; i < n; j = i++)
    area += double{xray[j]} * yray[i] - double{xray[i]} * yray[j];
  return area;
}

bool convexHolds(const float* xray, const float* yray, int n, double area, double px, double py) {
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double side = (double{xray[i]} - xray[j]) * (py - yray[j]) -
                        (double{yray[i]} - yray[j]) * (px - xray[j]);
    if (!(side * area >= 0.0)) return false;
  }
  return true;
}

void clipConvexToDisc(const float* xray, const float* yray, int n, const Disc& disc, float sag,
                      PolygonCut& cut) {
  cut.x.clear(), cut.y.clear();
  const double area = doubledArea(xray, yray, n);
  if (!(area != 0.0) || !(disc.r > 0.f)) return;
  const int turn = area > 0.0 ? 1 : -1;
  const double r = disc.r;
  const double chord = 2.0 * std::acos(std::fmax(1.0 - sag / r, -1.0));
  const auto inside = [&](int i) { return std::hypot(xray[i] - disc.x, yray[i] - disc.y) <= disc.r; };
  // Walking the edges: between leaving the disc and entering it again, the cut follows the
  // circle the way the polygon turns.
  bool left = false, entryOpen = false;
  double leftAt = 0.0, firstEntry = 0.0;
  const auto push = [&](double px, double py) {
    cut.x.push_back(static_cast<float>(px)), cut.y.push_back(static_cast<float>(py));
  };
  const auto cross = [&](double px, double py, bool entering) {
    const double a = std::atan2(py - disc.y, px - disc.x);
    if (entering && left) arcPoints(disc, leftAt, sweepBetween(leftAt, a, turn), chord, cut);
    if (entering && !left) entryOpen = true, firstEntry = a;
    push(px, py);
    left = !entering, leftAt = a;
  };
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
    const bool in1 = inside(i), in2 = inside(j);
    if (in1) push(xray[i], yray[i]);
    if (in1 && in2) continue;
    // Where x(t) = (1 - t) p_i + t p_j meets the circle.
    const double fx = double{xray[i]} - disc.x, fy = double{yray[i]} - disc.y;
    const double dx = double{xray[j]} - xray[i], dy = double{yray[j]} - yray[i];
    const double a = dx * dx + dy * dy, b = fx * dx + fy * dy, c = fx * fx + fy * fy - r * r;
    const double q = b * b - a * c;
    if (!(a > 0.0) || (!in1 && !in2 && !(q > 0.0))) continue;
    const double root = std::sqrt(std::fmax(q, 0.0));
    const double t1 = std::clamp((-b - root) / a, 0.0, 1.0), t2 = std::clamp((-b + root) / a, 0.0, 1.0);
    if (!in1 && !in2 && !(t1 > 0.0 && t2 < 1.0)) continue;
    if (!in1) cross(xray[i] + t1 * dx, yray[i] + t1 * dy, true);
    if (!in2) cross(xray[i] + t2 * dx, yray[i] + t2 * dy, false);
  }
  if (left && entryOpen) arcPoints(disc, leftAt, sweepBetween(leftAt, firstEntry, turn), chord, cut);
  if (!cut.x.empty()) return;
  // Nothing of the outline within the disc: the polygon misses it or holds it whole.
  if (!convexHolds(xray, yray, n, area, disc.x, disc.y)) return;
  push(disc.x + r, disc.y);
  arcPoints(disc, 0.0, turn * kTwoPi, chord, cut);
}

void TRFRO2(float* xray, float* yray, int n, float sina, float cosa) {
  for (int i = 0; i < n; ++i) {
    float x = xray[i], y = yray[i];
    xray[i] = x * cosa - y * sina;
    yray[i] = x * sina + y * cosa;
  }
}

void GKWFA(int n, const float* xray, const float* yray, float dist, const HatchPiece& piece,
           int groupSize, int gapCount) {
  if (n < 3 || !(dist > 0.f) || !std::isfinite(dist)) return;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(xray[i]) || !std::isfinite(yray[i])) return;

  // The pieces of wide lines come by the thousand a call: small polygons need no allocation.
  constexpr int kSmall = 16;
  std::array<int, 2 * kSmall> small;
  std::vector<int> large;
  if (n > kSmall && !resizeOrWarn(large, 2 * static_cast<std::size_t>(n))) return;
  int* order = n > kSmall ? large.data() : small.data();  // vertices by y
  int* active = order + n;  // vertices with an edge that may still span a line
  int nActive = 0, next = 0;
  GKSORT(yray, n, order);
  const float ymin = yray[order[0]], ymax = yray[order[n - 1]];
  const int period = groupSize > 0 ? groupSize + std::max(gapCount, 0) : 0;

  float cross[kMaxCrossings];
  for (auto k = static_cast<long long>(std::trunc(ymin / static_cast<double>(dist) - 0.5));; ++k) {
    const auto y = static_cast<float>(static_cast<double>(k) * dist);
    if (y > ymax + 0.5f * dist) break;
    while (next < n && yray[order[next]] <= y) active[nActive++] = order[next++];
    if (period > 0 && floorMod(k, period) >= groupSize) continue;

    // An edge spans the line when its lower end lies at or below it and its upper end
    // above it; it is found from its lower end, which is active.
    int count = 0;
    for (int a = 0; a < nActive;) {
      const int i = active[a];
      const int neighbours[2] = {i == 0 ? n - 1 : i - 1, i == n - 1 ? 0 : i + 1};
      bool spent = true;
      for (int j : neighbours) {
        if (yray[j] <= y) continue;
        spent = false;
        if (count < kMaxCrossings)
          cross[count] = xray[i] + (xray[j] - xray[i]) * (y - yray[i]) / (yray[j] - yray[i]);
        ++count;
      }
      if (spent)
        active[a] = active[--nActive];
      else
        ++a;
    }
    if (count > kMaxCrossings) {
      WARNI1(26, count);
      return;
    }

    // Two equal crossings come from a vertex that the line only touches: dropping both
    // keeps the pairing of the others.
    std::sort(cross, cross + count);
    int m = 0;
    for (int c = 0; c < count;) {
      if (c + 1 < count && cross[c + 1] - cross[c] < kZero) {
        c += 2;
        continue;
      }
      cross[m++] = cross[c++];
    }
    const float y2[2] = {y, y};
    for (int c = 0; c + 1 < m; c += 2) piece(cross + c, y2);
  }
}

}  // namespace miralt::detail
