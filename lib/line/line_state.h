#pragma once
// Members of the state block owned by the line subsystem.
#include <array>
#include <memory>
#include <vector>

#include "line/area_fill_state.h"
#include "line/curve_state.h"
#include "line/polygon_cut.h"

namespace miralt::detail {

class CoreHatch;
class RunCoverage;

// Bar graphs (BARWTH, BARDIR).
struct BarState {
  float width = 0.f;   // user units; 0: 0.8 of the smallest spacing of the bar positions
  int horizontal = 0;  // 1: bars run along the x axis, positions on the y axis
};

struct LineState {
  // Start-and-connect stage
  float currentX = 0.f, currentY = 0.f;  // last point of STRTQQ/CONNQQ, page-origin shift included
  int startPending = 0;      // with a parallel offset, the next CONNQQ starts with a move
  float parallelOffset = 0;  // sideways displacement of connected lines (set by CURVE); 0 none

  // Dash walk: odd elements drawn, even elements skipped
  std::array<int, 10> dash{1};  // element lengths in plot units
  int dashCount = 1;            // number of elements; 1 means solid
  int dashElement = 1;          // current element, 1 to dashCount
  float dashRemainder = 1.f;    // length still to go in the current element
  int dashPen = 0;              // 0 inside a drawn element, 1 inside a gap
  int lineType = 0;             // built-in pattern last chosen by LINTYP (0 to 7)

  // Polyline buffer: point 1 is always a move
  static constexpr int kBufferSize = 100;
  std::array<float, kBufferSize> bufferX{}, bufferY{};
  int bufferCount = 0;
  int startJoined = 0;  // the buffer continues the previous one (it overflowed), no cap here
  int endJoined = 0;    // the buffer is flushed because it overflowed, no cap here
  // A stroke run (StrokeRun): the union of its hatched wide-line insides, the part of the
  // window that its wide lines have painted, how many hidden dash elements its walk may
  // still step through one by one, and when to ask the output whether it is painted whole.
  int strokeRun = 0;
  std::shared_ptr<CoreHatch> runHatch;
  std::shared_ptr<RunCoverage> runCoverage;
  long long runStepwise = 0;
  long long runStrokes = 0, nextWholeCheck = 0;  // strokes so far, and when to ask the output

  // Clipping window, written by the axis scaling (SETCLP/SCLPAX) and at every reset.
  // Rectangle in plot coordinates, edges included with a tolerance of 0.001; with
  // circleClip set the window is the circle (circleX, circleY, circleRadius) instead.
  int clipXmin = 0, clipYmin = 0, clipXmax = 0, clipYmax = 0;
  int circleClip = 0;
  float circleX = 0.f, circleY = 0.f, circleRadius = 0.f;

  // Affine transformation of buffered points: x' = a*x + b*y + c, y' = d*x + e*y + f
  int affineOn = 0;
  std::array<float, 6> affine{};  // a, b, c, d, e, f

  // Line width as LINWID gave it; an output that draws widths itself says so through
  // Device::drawsWidth, which turns the software outlines of QQSTRK off.
  int width = 1;
  int hardwareWidth = 0;    // 1: outputs that can draw wide lines are asked to (off by default)
  int capMode = 0;          // software wide-line ends: 1 round, 2 projecting square, else butt
  float mitreLimit = 5.f;   // joins whose mitre exceeds width * mitreLimit are bevelled
  int roundEnds = 0;        // 1 while text is stroked: outputs that draw widths end it round
  float resolution = 1.f;   // device resolution factor r: plot units to device pixels

  // ---- Area fill: shading pattern (SHDPAT) and hatching ----
  AreaFillState fill;

  // ---- Curve settings and automatic curve attributes (curve.cpp)
  CurveState curve;
  BarState bars;

  // Working memory of the fills, kept so that a fill allocates only when it is larger than
  // any before: DAREAF's cut to the drawing box and shifted copy, a symbol part's cut to
  // the window (which then goes to DAREAF, so it has a memory of its own).
  PolygonCut fillCut, symbolCut;
  std::vector<float> fillShiftedX, fillShiftedY;
};

// The dash walk with its pattern, saved while something is drawn in another pattern.
struct DashWalk {
  std::array<int, 10> dash;
  int count, element, pen, lineType;
  float remainder;

  static DashWalk save(const LineState& l) {
    return {l.dash, l.dashCount, l.dashElement, l.dashPen, l.lineType, l.dashRemainder};
  }
  void restore(LineState& l) const {
    l.dash = dash, l.dashCount = count, l.dashElement = element, l.dashPen = pen;
    l.lineType = lineType, l.dashRemainder = remainder;
  }
};

// Defaults of every member above (solid line, width 1, clipping window the whole page),
// for RESALL: needs the page extent and the device already set.
void resetLineState();

}  // namespace miralt::detail
