#pragma once
// Software wide lines: outlines on both sides of a stroked polyline.

namespace miralt::detail {

// Outlines the polyline (x, y, n points, plot coordinates) for the stored line width, with
// joins and the cap mode of the line state, every piece clipped through CLIP2D. A joined
// end continues another buffer of the same line: it gets a round end, so the pieces meet
// without a notch.
void strokeOutlines(const float* x, const float* y, int n, bool startJoined, bool endJoined);

// Round cap around (x, y) with radius r for the direction a (radians, y upwards): a half
// circle from the left of the direction through its front to its right, connected with
// CLIP2D from (xout, yout); the last point comes back in xout, yout. Radii below 3 arc
// steps of 2.5 draw nothing.
void QQLCAP(float x, float y, float r, float a, float& xout, float& yout);

// Counts a stroke of the current run; after 1024, 2048, 4096, ... of them asks the output
// whether the run's colour fills everything it can still draw on, and if so marks the
// whole window painted: nothing more of the run can show.
void notePaintedWhole();

// Which segments of the polyline (x, y, n points) would show nothing that the current
// run has not painted already in its colour: painted[i] for the segment from point i to
// i + 1, with its joins; a single point is one segment. Only within a run that has painted.
void paintedInRun(const float* x, const float* y, int n, bool* painted);

// While one call's points go through the dash walk nothing else draws: the hatched insides
// of its very wide pieces collect in one union, drawn once when the run ends, and once a
// stroke lies on what the run's wide lines have painted it shows nothing new. The walk
// steps through hidden dash elements one by one up to a budget a run. A run opened within
// another joins it; routines that draw many lines in one colour hold one around them all.
class StrokeRun {
 public:
  StrokeRun();
  ~StrokeRun();
  StrokeRun(const StrokeRun&) = delete;
  StrokeRun& operator=(const StrokeRun&) = delete;

 private:
  bool outer_;
};

}  // namespace miralt::detail
