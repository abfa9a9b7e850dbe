// The stroking stage: the buffered polyline goes to the device, clipped once it leaves
// the window, then its software outlines when the line is wide.
#include <algorithm>
#include <array>

#include "core/state.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"
#include "line/window_reach.h"

namespace miralt::detail {

namespace {

// True when every point lies beyond one side of the window widened by the line's reach:
// nothing of the polyline can reach the device.
bool beyondWindow(const LineState& l, const float* x, const float* y, int n) {
  const Box box = reachBox(l);
  bool left = true, right = true, above = true, below = true;
  for (int i = 0; i < n; ++i) {
    left = left && x[i] < box.xmin;
    right = right && x[i] > box.xmax;
    above = above && y[i] < box.ymin;
    below = below && y[i] > box.ymax;
  }
  return left || right || above || below;
}

// The polyline to the device, clipped once it leaves the window, then its outlines.
void strokePolyline(const float* x, const float* y, int n, bool startJoined, bool endJoined) {
  const LineState& l = state().line;
  // A polyline wholly inside the window is never beyond it: the common case tests once.
  const int firstOut = firstOutside(x, y, 0, n);
  if (firstOut < n && beyondWindow(l, x, y, n)) return;
  // Runs of points inside the window go to the device whole; the segments that have an end
  // outside are clipped one by one, and a run after them continues what the clipping drew.
  // Within a circle the rest of the polyline stays with the clipper, whose test differs
  // from JQQCLP's on points that are not numbers.
  bool continues = false;
  for (int i = 0; i < n;) {
    const int end = i == 0 ? firstOut : firstOutside(x, y, i, n);
    if (end > i) {
      const auto count = static_cast<std::size_t>(end - i);
      drawPolyline({x + i, count}, {y + i, count}, continues);
    }
    if (end == n) break;
    if (end > 0) CLIP2D(x[end - 1], y[end - 1], x[end], y[end]);
    int k = end + 1;
    for (; k < n; ++k) {
      CLIP2D(x[k - 1], y[k - 1], x[k], y[k]);
      if (!l.circleClip && !JQQCLP(x[k], y[k])) break;
    }
    i = k + 1;
    continues = true;
  }
  const Device* device = state().device.device.get();
  if (l.width > 1 && !(device && device->drawsWidth()))
    strokeOutlines(x, y, n, startJoined, endJoined);
}

}  // namespace

void QQSTRK() {
  LineState& l = state().line;
  const int n = l.bufferCount;
  if (n == 0) return;
  l.bufferCount = 0;
  const float* x = l.bufferX.data();
  const float* y = l.bufferY.data();
  const bool startJoined = l.startJoined != 0, endJoined = l.endJoined != 0;
  notePaintedWhole();
  if (!l.runCoverage) return strokePolyline(x, y, n, startJoined, endJoined);
  // Within a run only the stretches that show something new are stroked, joined round where
  // a painted stretch was left out: the round end lies on what that stretch had painted.
  std::array<bool, LineState::kBufferSize> painted{};
  paintedInRun(x, y, n, painted.data());
  const int segments = std::max(n - 1, 1);
  for (int s = 0; s < segments;) {
    if (painted[static_cast<std::size_t>(s)]) {
      ++s;
      continue;
    }
    int e = s + 1;
    while (e < segments && !painted[static_cast<std::size_t>(e)]) ++e;
    strokePolyline(x + s, y + s, std::min(e, n - 1) - s + 1, s > 0 || startJoined,
                   e < segments || endJoined);
    s = e;
  }
}

}  // namespace miralt::detail
