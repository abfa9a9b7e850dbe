#include <algorithm>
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

  std::vector<int> work;
  if (!resizeOrWarn(work, 2 * static_cast<std::size_t>(n))) return;
  int* order = work.data();   // vertices by y
  int* active = order + n;    // vertices with an edge that may still span a line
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
