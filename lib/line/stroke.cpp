// The stroking stage: the buffered polyline goes to the device, clipped once it leaves
// the window, then its software outlines when the line is wide.
#include "core/state.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"

namespace miralt::detail {

namespace {

// True when every point lies beyond one side of the window widened by the reach of the
// outlines: nothing of the polyline can reach the device.
bool beyondWindow(const LineState& l, const float* x, const float* y, int n) {
  const float reach = outlineReach() + 1.f;
  float xmin = static_cast<float>(l.clipXmin), xmax = static_cast<float>(l.clipXmax);
  float ymin = static_cast<float>(l.clipYmin), ymax = static_cast<float>(l.clipYmax);
  if (l.circleClip) {
    xmin = l.circleX - l.circleRadius, xmax = l.circleX + l.circleRadius;
    ymin = l.circleY - l.circleRadius, ymax = l.circleY + l.circleRadius;
  }
  bool left = true, right = true, above = true, below = true;
  for (int i = 0; i < n; ++i) {
    left = left && x[i] < xmin - reach;
    right = right && x[i] > xmax + reach;
    above = above && y[i] < ymin - reach;
    below = below && y[i] > ymax + reach;
  }
  return left || right || above || below;
}

}  // namespace

void QQSTRK() {
  LineState& l = state().line;
  const int n = l.bufferCount;
  if (n == 0) return;
  const float* x = l.bufferX.data();
  const float* y = l.bufferY.data();
  if (beyondWindow(l, x, y, n)) {
    l.bufferCount = 0;
    return;
  }
  int outside = JQQCLP(x[0], y[0]);
  if (!outside) XJDRAW(x[0], y[0], 3);
  for (int i = 1; i < n; ++i) {
    if (!outside) outside = JQQCLP(x[i], y[i]);
    if (outside) {
      CLIP2D(x[i - 1], y[i - 1], x[i], y[i]);
    } else {
      XJDRAW(x[i], y[i], 2);
    }
  }
  const Device* device = state().device.device.get();
  if (l.width > 1 && !(device && device->drawsWidth()))
    strokeOutlines(x, y, n, l.startJoined != 0, l.endJoined != 0);
  l.bufferCount = 0;
}

}  // namespace miralt::detail
