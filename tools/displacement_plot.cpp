// Writes the oscillator's displacement plot for a damped vibration to a plot file.
// Usage: displacement_plot KEYWORD [DURATION [RASTER_MODE [TEXT_MODE]]]
// KEYWORD is any METAFL output (PNG, PDF, HPGL, PS, SVG, CGM, IPE, ...); DURATION in
// seconds, default 10; RASTER_MODE "EXACT" or "SMOOTH" goes to RASMOD, TEXT_MODE "STROKE"
// or "FONT" to TXTMOD. The file is named
// as every plot file of that output.
#include <cstdio>
#include <cstdlib>

#include "damped_vibration.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr, "usage: %s KEYWORD [DURATION [RASTER_MODE [TEXT_MODE]]]\n", argv[0]);
    return 2;
  }
  const double duration = argc >= 3 ? std::atof(argv[2]) : 10.0;
  if (!(duration > 0.0) || duration > 99.0) {
    std::fprintf(stderr, "%s: DURATION must lie above 0 and up to 99 seconds\n", argv[0]);
    return 2;
  }

  if (argc >= 4) miralt::RASMOD(argv[3]);
  if (argc == 5) miralt::TXTMOD(argv[4]);
  oscillator::drawDisplacementPlot(dampedVibration(duration), argv[1]);
  return 0;
}
