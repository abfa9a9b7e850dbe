// The polyline buffer: moves and draws collect here until a move, a change of line
// attributes or a full buffer sends them to the stroking stage.
#include "core/state.h"
#include "line/pipeline.h"

namespace miralt::detail {

void BTRF01(float& x, float& y) {
  const auto& t = state().line.affine;
  const float xt = t[0] * x + t[1] * y + t[2];
  y = t[3] * x + t[4] * y + t[5];
  x = xt;
}

void QQMOVE(float x, float y) {
  QQSTRK();
  LineState& l = state().line;
  if (l.affineOn) BTRF01(x, y);
  l.bufferX[0] = x;
  l.bufferY[0] = y;
  l.bufferCount = 1;
  l.startJoined = 0;
}

namespace {

// Stroke the full buffer and go on from its last point, so long lines continue seamlessly.
void continueFullBuffer(LineState& l) {
  const float x = l.bufferX[LineState::kBufferSize - 1], y = l.bufferY[LineState::kBufferSize - 1];
  l.endJoined = 1;
  QQSTRK();
  l.endJoined = 0;
  l.bufferX[0] = x;
  l.bufferY[0] = y;
  l.bufferCount = 1;
  l.startJoined = 1;
}

// A drawn point into the buffer, after the affine transformation; n is the buffer's count,
// which the caller keeps and stores back.
inline void bufferPoint(LineState& l, int& n, float x, float y) {
  if (n == 2 && l.bufferX[1] == l.bufferX[0] && l.bufferY[1] == l.bufferY[0]) {
    n = 1;  // a zero-length first segment gives way to the next point
  } else if (n >= 2 && x == l.bufferX[n - 1] && y == l.bufferY[n - 1]) {
    return;
  }
  l.bufferX[n] = x;
  l.bufferY[n] = y;
  if (++n < LineState::kBufferSize) return;
  l.bufferCount = n;
  continueFullBuffer(l);
  n = l.bufferCount;
}

}  // namespace

void QQDRAW(float x, float y) {
  LineState& l = state().line;
  if (l.affineOn) BTRF01(x, y);
  bufferPoint(l, l.bufferCount, x, y);
}

void drawShifted(const float* x, const float* y, int n, float dx, float dy) {
  LineState& l = state().line;
  if (l.affineOn) {
    for (int i = 0; i < n; ++i) QQDRAW(x[i] + dx, y[i] + dy);
    return;
  }
  int count = l.bufferCount;
  for (int i = 0; i < n; ++i) bufferPoint(l, count, x[i] + dx, y[i] + dy);
  l.bufferCount = count;
}

}  // namespace miralt::detail
