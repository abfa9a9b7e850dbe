// The stroking stage: the buffered polyline goes to the device, clipped once it leaves
// the window, then its software outlines when the line is wide.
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

}  // namespace

void QQSTRK() {
  LineState& l = state().line;
  const int n = l.bufferCount;
  if (n == 0) return;
  if (l.runCoverage && paintedInRun(l.bufferX.data(), l.bufferY.data(), n)) {
    l.bufferCount = 0;
    return;
  }
  const float* x = l.bufferX.data();
  const float* y = l.bufferY.data();
  // A buffer wholly inside the window is never beyond it: the common case tests once.
  const int firstOut = firstOutside(x, y, 0, n);
  if (firstOut < n && beyondWindow(l, x, y, n)) {
    l.bufferCount = 0;
    return;
  }
  // Runs of points inside the window go to the device whole; the segments that have an end
  // outside are clipped one by one, and a run after them continues what the clipping drew.
  // Within a circle the rest of the buffer stays with the clipper, whose test differs from
  // JQQCLP's on points that are not numbers.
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
    strokeOutlines(x, y, n, l.startJoined != 0, l.endJoined != 0);
  l.bufferCount = 0;
}

}  // namespace miralt::detail
