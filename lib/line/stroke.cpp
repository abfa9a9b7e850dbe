// The stroking stage: the buffered polyline goes to the device, clipped once it leaves
// the window, then its software outlines when the line is wide.
#include "core/state.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"

namespace miralt::detail {

void QQSTRK() {
  LineState& l = state().line;
  const int n = l.bufferCount;
  if (n == 0) return;
  const float* x = l.bufferX.data();
  const float* y = l.bufferY.data();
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
