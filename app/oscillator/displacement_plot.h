#pragma once
// The displacement plot: one framed axis system with the curve of each run. Header-only so
// that the example under tools/ draws exactly the same plot on any output.
#include <string_view>

#include "miralt.h"
#include "oscillator_runs.h"

namespace oscillator {

// The y axis: the running extremes truncated toward zero and widened by one.
struct DisplacementAxis {
  float ymin, ymax, ystep;
};

inline DisplacementAxis displacementAxis(float minimum, float maximum) {
  DisplacementAxis axis{};
  axis.ymin = static_cast<float>(static_cast<int>(minimum)) - 1.0f;
  axis.ymax = static_cast<float>(static_cast<int>(maximum)) + 1.0f;
  axis.ystep = static_cast<float>(static_cast<int>(axis.ymax - axis.ymin)) / 5.0f;
  return axis;
}

// Draws the runs on the output chosen by the METAFL keyword; for the screen window it
// returns when the user has closed the window and the run protocol is printed.
inline void drawDisplacementPlot(const OscillatorRuns& runs, std::string_view output) {
  using namespace miralt;
  const float duration = static_cast<float>(runs.lastDuration);
  const DisplacementAxis y = displacementAxis(runs.minimum, runs.maximum);
  const float xstep = duration / 5.0f;

  METAFL(output);
  SCRMOD("revers");
  MIRINI();
  PAGERA();
  COMPLX();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  LABDIG(-1, "x");
  TICKS(10, "xy");
  NAME("Time(s)", "x");
  NAME("Displacement", "y");
  TITLIN("Damped Vibration", -3);
  AXSBGD(INTRGB(0.95f, 0.95f, 0.95f));
  GRAF(0.0f, duration, 0.0f, xstep, y.ymin, y.ymax, y.ymin, y.ystep);
  SETRGB(0.7f, 0.7f, 0.7f);
  GRID(1, 1);
  COLOR("fore");
  TITLE();
  COLOR("red");
  CURVE(runs.run1.time.data(), runs.run1.displacement.data(), runs.run1.count());
  if (runs.mode == 2) {
    COLOR("blue");
    CURVE(runs.run2.time.data(), runs.run2.displacement.data(), runs.run2.count());
  }
  MIRFIN();
}

}  // namespace oscillator
