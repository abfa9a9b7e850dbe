// The start-and-connect stage: page-origin shift, parallel offset and the dash walk.
#include <cmath>

#include "core/state.h"
#include "line/geometry.h"
#include "line/pipeline.h"

namespace miralt::detail {

namespace {

void penTo(const LineState& l, float x, float y) {
  if (l.dashPen == 0) {
    QQDRAW(x, y);
  } else {
    QQMOVE(x, y);
  }
}

}  // namespace

void restartDash() {
  LineState& l = state().line;
  l.dashElement = 1;
  l.dashPen = 0;
  l.dashRemainder = static_cast<float>(l.dash[0]);
}

void STRTQQ(float x, float y) {
  const PageState& p = state().page;
  LineState& l = state().line;
  l.currentX = x + p.originShiftX;
  l.currentY = y + p.originShiftY;
  if (l.parallelOffset == 0.f) {
    QQMOVE(l.currentX, l.currentY);
  } else {
    l.startPending = 1;
  }
}

void CONNQQ(float x, float y) {
  const PageState& p = state().page;
  LineState& l = state().line;
  const float qx = x + p.originShiftX, qy = y + p.originShiftY;
  if (l.dashCount == 1 && l.parallelOffset == 0.f) {
    l.currentX = qx, l.currentY = qy;
    QQDRAW(qx, qy);
    return;
  }
  float px = l.currentX, py = l.currentY;
  l.currentX = qx, l.currentY = qy;
  const float dx = qx - px, dy = py - qy;  // y taken upwards
  const float a = directionAngle(dx, dy);
  const float cosA = std::cos(a), sinA = std::sin(a);

  float ex = qx, ey = qy;
  if (const float o = l.parallelOffset; o != 0.f) {
    px -= o * sinA, py -= o * cosA;
    ex -= o * sinA, ey -= o * cosA;
    if (l.startPending) {
      QQMOVE(px, py);
      l.startPending = 0;
    } else {
      penTo(l, px, py);  // joins the end of the previous offset segment
    }
  }
  if (l.dashCount == 1) {
    QQDRAW(ex, ey);
    return;
  }
  float length = std::fabs(dy) < kZeroThreshold ? std::fabs(dx) : std::fabs(dy / sinA);
  while (length >= l.dashRemainder) {
    const float r = l.dashRemainder;
    px += r * cosA;
    py -= r * sinA;
    penTo(l, px, py);
    l.dashElement = l.dashElement % l.dashCount + 1;
    l.dashPen ^= 1;
    length -= r;
    l.dashRemainder = static_cast<float>(l.dash[static_cast<std::size_t>(l.dashElement - 1)]);
  }
  penTo(l, ex, ey);
  l.dashRemainder -= length;
}

}  // namespace miralt::detail
