#include "axis/bars_union.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <set>
#include <utility>

#include "core/allocation.h"
#include "line/device_shapes.h"

namespace miralt::detail {

namespace {

constexpr double kMostCells = 16777216.0;

// A run of covered cells [first, end) in a row, and the row where its rectangle began.
struct Run {
  int first, end, startRow;
};

}  // namespace

bool anyOverlap(const std::vector<BarRect>& bars) {
  std::vector<int> order(bars.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&bars](int a, int b) { return bars[a].left < bars[b].left; });
  // Sweep from left to right: the bars reaching across the sweep line, by their tops,
  // stay disjoint in y until two overlap.
  std::set<std::pair<float, int>> across;
  using Ending = std::pair<float, int>;
  std::priority_queue<Ending, std::vector<Ending>, std::greater<>> endings;
  for (int i : order) {
    const BarRect& b = bars[i];
    while (!endings.empty() && endings.top().first <= b.left) {
      across.erase({bars[endings.top().second].top, endings.top().second});
      endings.pop();
    }
    const auto next = across.lower_bound({b.top, -1});
    if (next != across.end() && next->first < b.bottom) return true;
    if (next != across.begin() && bars[std::prev(next)->second].bottom > b.top) return true;
    across.insert({b.top, i});
    endings.push({b.right, i});
  }
  return false;
}

void fillUnion(const std::vector<BarRect>& bars, const BarRect& window) {
  const double width = std::ceil(window.right) - std::floor(window.left);
  const double height = std::ceil(window.bottom) - std::floor(window.top);
  const double cell = std::max(1.0, std::sqrt(width * height / kMostCells));
  const int cols = static_cast<int>(std::ceil(width / cell)) + 1;
  const int rows = static_cast<int>(std::ceil(height / cell)) + 1;
  const double x0 = std::floor(window.left), y0 = std::floor(window.top);
  const auto column = [&](float x) {
    return std::clamp(static_cast<int>(std::lround((x - x0) / cell)), 0, cols - 1);
  };
  const auto row = [&](float y) {
    return std::clamp(static_cast<int>(std::lround((y - y0) / cell)), 0, rows - 1);
  };

  // Corner counts, summed into the number of bars over each cell.
  std::vector<int> cover;
  if (!resizeOrWarn(cover, static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows))) return;
  const auto at = [&](int i, int j) -> int& {
    return cover[static_cast<std::size_t>(j) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(i)];
  };
  for (const BarRect& b : bars) {
    const int i0 = column(b.left), i1 = column(b.right), j0 = row(b.top), j1 = row(b.bottom);
    if (i0 == i1 || j0 == j1) continue;
    ++at(i0, j0), --at(i1, j0), --at(i0, j1), ++at(i1, j1);
  }
  for (int j = 0; j < rows; ++j) {
    for (int i = 1; i < cols; ++i) at(i, j) += at(i - 1, j);
    if (j > 0)
      for (int i = 0; i < cols; ++i) at(i, j) += at(i, j - 1);
  }

  // Runs of covered cells row by row; a run that repeats in the next row grows its
  // rectangle, one that ends is filled.
  const auto fill = [&](const Run& r, int endRow) {
    const auto x = [&](int i) { return static_cast<float>(x0 + i * cell); };
    const auto y = [&](int j) { return static_cast<float>(y0 + j * cell); };
    const float xs[] = {x(r.first), x(r.end), x(r.end), x(r.first)};
    const float ys[] = {y(r.startRow), y(r.startRow), y(endRow), y(endRow)};
    DAREAF(xs, ys, 4);
  };
  std::vector<Run> open, next;
  for (int j = 0; j <= rows; ++j) {
    next.clear();
    std::size_t k = 0;
    for (int i = 0; j < rows && i < cols;) {
      if (at(i, j) <= 0) {
        ++i;
        continue;
      }
      const int first = i;
      while (i < cols && at(i, j) > 0) ++i;
      while (k < open.size() && open[k].first < first) fill(open[k++], j);
      if (k < open.size() && open[k].first == first && open[k].end == i) {
        next.push_back(open[k++]);
      } else {
        next.push_back({first, i, j});
      }
    }
    while (k < open.size()) fill(open[k++], j);
    open.swap(next);
  }
}

}  // namespace miralt::detail
