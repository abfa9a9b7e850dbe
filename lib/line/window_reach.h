#pragma once
// The clipping window and how far a stroked line reaches beyond its centre line: the
// bounds of every test that drops a piece before the exact clipping would.
#include "line/line_state.h"

namespace miralt::detail {

// An axis-parallel box in plot coordinates, edges included.
struct Box {
  float xmin, ymin, xmax, ymax;
  bool contains(float x, float y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
  bool meets(const Box& b) const {
    return xmin <= b.xmax && b.xmin <= xmax && ymin <= b.ymax && b.ymin <= ymax;
  }
  // Turned over: a window cut to the page that it lies beside.
  bool empty() const { return xmax < xmin || ymax < ymin; }
  Box widened(float d) const { return {xmin - d, ymin - d, xmax + d, ymax + d}; }
  Box shifted(float dx, float dy) const { return {xmin + dx, ymin + dy, xmax + dx, ymax + dy}; }
};

// The rectangle of the clipping window, or the box around its circle.
Box clipBox(const LineState& l);

// How far a stroked line of the current width strays from its centre line at most, in plot
// units: mitred corners, caps, the output's own strokes and a raster pixel included.
float lineReach(const LineState& l);

// The clipping window widened by the line's reach and a margin for the clipper's tolerance:
// a line piece wholly beyond it leaves nothing on the output.
Box reachBox(const LineState& l);
// The same for a straight piece of line, which has no corner to reach out with.
Box straightReachBox(const LineState& l);

// The width of the software outlines in device pixels.
int outlinePixels(const LineState& l);
// A pixel of a raster output in plot units; 0 for other outputs.
float pixelSize();

}  // namespace miralt::detail
