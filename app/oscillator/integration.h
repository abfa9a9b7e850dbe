#pragma once
// Fixed-step fourth-order Runge-Kutta integration of M y'' + b y' + k y = Fo cos(w t).
#include "dialogue.h"
#include "oscillator_runs.h"
#include "result_file.h"

namespace oscillator {

// The single-precision 0.1 widened to double, as the step has always been.
inline constexpr double kStep = static_cast<double>(0.1f);

// One run: steps from t = 0 until (n-2)*h exceeds T, one result line per step. The damping
// entered is replaced by damping/mass in input, as the values carry into the next run.
// The running extremes are updated, never reset.
RunPoints integrateRun(RunInput& input, ResultFile& results, float& ymax, float& ymin);

}  // namespace oscillator
