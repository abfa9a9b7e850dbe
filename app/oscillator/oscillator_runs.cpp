/*
 * Limits the plotted displacements and the shared extremes to plus or minus kPlotBound before
 * drawing, and counts each clamped point.
 */
#include "oscillator_runs.h"

#include <algorithm>

namespace oscillator {

namespace {

int clampRun(RunPoints& run) {
  int clamped = 0;
  for (float& y : run.displacement) {
    // NaN fails both tests, so it is neither changed nor counted.
    if (y > kPlotBound || y < -kPlotBound) {
      y = std::clamp(y, -kPlotBound, kPlotBound);
      ++clamped;
    }
  }
  return clamped;
}

}  // namespace

int clampForPlot(OscillatorRuns& runs) {
  runs.maximum = std::clamp(runs.maximum, -kPlotBound, kPlotBound);
  runs.minimum = std::clamp(runs.minimum, -kPlotBound, kPlotBound);
  return clampRun(runs.run1) + clampRun(runs.run2);
}

}  // namespace oscillator
