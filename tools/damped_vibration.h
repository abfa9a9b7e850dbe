#pragma once
// The free vibration with 10 % damping, 2.5 e^(-0.3 t) cos 3t, sampled every 0.1 s like the
// oscillator's runs: the data of the displacement plot that tools and tests draw.
#include <cmath>

#include "../app/oscillator/displacement_plot.h"

inline oscillator::OscillatorRuns dampedVibration(double duration) {
  oscillator::OscillatorRuns runs;
  runs.lastDuration = duration;
  const int points = static_cast<int>(duration / 0.1) + 2;
  for (int i = 0; i < points; ++i) {
    const float t = static_cast<float>(i) * 0.1f;
    const float y = static_cast<float>(2.5 * std::exp(-0.3 * t) * std::cos(3.0 * t));
    runs.run1.time.push_back(t);
    runs.run1.displacement.push_back(y);
    runs.maximum = std::fmax(runs.maximum, y);
    runs.minimum = std::fmin(runs.minimum, y);
  }
  return runs;
}
