#include "line/window_reach.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "device/outputs.h"

namespace miralt::detail {

namespace {

// Beyond the reach: the clipper's tolerance and the rounding of plot units.
constexpr float kMargin = 2.f;

}  // namespace

Box clipBox(const LineState& l) {
  if (l.circleClip)
    return {l.circleX - l.circleRadius, l.circleY - l.circleRadius, l.circleX + l.circleRadius,
            l.circleY + l.circleRadius};
  return {static_cast<float>(l.clipXmin), static_cast<float>(l.clipYmin),
          static_cast<float>(l.clipXmax), static_cast<float>(l.clipYmax)};
}

int outlinePixels(const LineState& l) {
  return static_cast<int>(static_cast<float>(l.width) * l.resolution + 0.5f);
}

float pixelSize() {
  // Asked of the output's descriptor: the device's raster() settles a smooth painter.
  const DeviceState& d = state().device;
  const bool pixels = d.output && (d.output->kind == OutputKind::Window ||
                                   d.output->kind == OutputKind::Raster);
  return pixels && d.scale > 0.f ? 1.f / d.scale : 0.f;
}

namespace {

// The software outlines round the width to whole pixels; an output that draws widths
// itself takes it as given.
float strokeWidth(const LineState& l) {
  const float outlines = static_cast<float>(std::max(outlinePixels(l), 1)) / l.resolution;
  return std::fmax(outlines, static_cast<float>(std::abs(l.width)));
}

}  // namespace

float lineReach(const LineState& l) {
  // A mitre reaches out to the mitre limit times the width (the limit is 1 or more, so
  // this covers the corners of square caps too).
  return strokeWidth(l) * l.mitreLimit + pixelSize();
}

Box reachBox(const LineState& l) { return clipBox(l).widened(lineReach(l) + kMargin); }

Box straightReachBox(const LineState& l) {
  // Without a corner only the caps reach beyond half the width: a square one by half the
  // diagonal of its square.
  return clipBox(l).widened(strokeWidth(l) + pixelSize() + kMargin);
}

}  // namespace miralt::detail
