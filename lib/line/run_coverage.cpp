#include "line/run_coverage.h"

#include <algorithm>
#include <cmath>

namespace miralt::detail {

RunCoverage::RunCoverage(const Box& window)
    : window_(window), painted_(kCells * kCells), bare_((kCells + 1) * (kCells + 1)) {
  if (window.xmax > window.xmin && window.ymax > window.ymin) {
    cellWidth_ = (window.xmax - window.xmin) / kCells;
    cellHeight_ = (window.ymax - window.ymin) / kCells;
  }
}

void RunCoverage::markAll() {
  if (!(cellWidth_ > 0.f)) return;
  std::fill(painted_.begin(), painted_.end(), 1);
  stale_ = true;
}

int RunCoverage::column(float x) const {
  const float c = std::floor((x - window_.xmin) / cellWidth_);
  return static_cast<int>(std::clamp(c, 0.f, static_cast<float>(kCells - 1)));
}

int RunCoverage::row(float y) const {
  const float r = std::floor((y - window_.ymin) / cellHeight_);
  return static_cast<int>(std::clamp(r, 0.f, static_cast<float>(kCells - 1)));
}

template <class Inside>
void RunCoverage::mark(const Box& bounds, Inside inside) {
  if (!(cellWidth_ > 0.f) || !bounds.meets(window_)) return;
  const int c0 = column(bounds.xmin), c1 = column(bounds.xmax) + 1;
  const int r0 = row(bounds.ymin), r1 = row(bounds.ymax) + 1;
  const int across = c1 - c0 + 1;
  corners_.assign(static_cast<std::size_t>(across * (r1 - r0 + 1)), 0);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      corners_[static_cast<std::size_t>((r - r0) * across + c - c0)] =
          inside(window_.xmin + c * cellWidth_, window_.ymin + r * cellHeight_);
  for (int r = r0; r < r1; ++r) {
    for (int c = c0; c < c1; ++c) {
      const std::size_t k = static_cast<std::size_t>((r - r0) * across + c - c0);
      if (corners_[k] && corners_[k + 1] && corners_[k + across] && corners_[k + across + 1]) {
        painted_[static_cast<std::size_t>(r * kCells + c)] = 1;
        stale_ = true;
      }
    }
  }
}

void RunCoverage::markBand(float ax, float ay, float bx, float by, float d) {
  const float dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
  if (!(length > 0.f)) return;
  const float ux = dx / length, uy = dy / length;
  const Box bounds{std::fmin(ax, bx) - d, std::fmin(ay, by) - d, std::fmax(ax, bx) + d,
                   std::fmax(ay, by) + d};
  mark(bounds, [=](float x, float y) {
    const float along = (x - ax) * ux + (y - ay) * uy, across = (y - ay) * ux - (x - ax) * uy;
    return along >= 0.f && along <= length && std::fabs(across) <= d;
  });
}

void RunCoverage::markDisc(float cx, float cy, float d) {
  mark(Box{cx - d, cy - d, cx + d, cy + d},
       [=](float x, float y) { return std::hypot(x - cx, y - cy) <= d; });
}

bool RunCoverage::holds(const Box& extent) {
  if (!(cellWidth_ > 0.f)) return false;
  if (!extent.meets(window_)) return true;
  if (stale_) {
    for (int r = 0; r < kCells; ++r) {
      for (int c = 0; c < kCells; ++c) {
        bare_[static_cast<std::size_t>((r + 1) * (kCells + 1) + c + 1)] =
            (painted_[static_cast<std::size_t>(r * kCells + c)] == 0) +
            bare_[static_cast<std::size_t>(r * (kCells + 1) + c + 1)] +
            bare_[static_cast<std::size_t>((r + 1) * (kCells + 1) + c)] -
            bare_[static_cast<std::size_t>(r * (kCells + 1) + c)];
      }
    }
    stale_ = false;
  }
  const int c0 = column(extent.xmin), c1 = column(extent.xmax) + 1;
  const int r0 = row(extent.ymin), r1 = row(extent.ymax) + 1;
  const auto at = [this](int r, int c) { return bare_[static_cast<std::size_t>(r * (kCells + 1) + c)]; };
  return at(r1, c1) - at(r0, c1) - at(r1, c0) + at(r0, c0) == 0;
}

}  // namespace miralt::detail
