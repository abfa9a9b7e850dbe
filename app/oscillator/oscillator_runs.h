#pragma once
// What the runs leave for the displacement plot.
#include <vector>

namespace oscillator {

// The displacement history of one run: point i at time (i-1)*0.1 in single precision.
struct RunPoints {
  std::vector<float> time;
  std::vector<float> displacement;

  int count() const { return static_cast<int>(time.size()); }
};

struct OscillatorRuns {
  int mode = 1;              // 1: one run; 2: two runs compared
  RunPoints run1, run2;      // run2 stays empty in mode 1
  float maximum = 0.0f;      // running extremes of the displacement over both runs
  float minimum = 0.0f;
  double lastDuration = 0;   // T of the run entered last
};

// The largest displacement the plot shows: a run that diverged is drawn at this bound.
inline constexpr float kPlotBound = 1e9f;

// Clamps displacements and extremes beyond the bound (infinities included) to it, so the
// plot's axis stays computable; NaN stays, as a gap in the curve. Returns how many
// displacements were clamped.
int clampForPlot(OscillatorRuns& runs);

}  // namespace oscillator
