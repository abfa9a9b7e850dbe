/*
 * Integrates one run with fourth-order Runge-Kutta at the fixed step kStep. integrateRun turns the
 * inputs into per-mass Coefficients and calls Stepper::RKSTEP once per step. RKSTEP advances the
 * state, updates the shared extremes and writes one result line; integrateRun collects the plot
 * points.
 */
#include "integration.h"

#include <cmath>

namespace oscillator {

namespace {

struct Coefficients {
  double mass, dampingPerMass, stiffnessPerMass, forceAmplitude, angularFrequency;

  // Driving force per unit mass: Fo cos(w s) / M.
  double force(double s) const { return std::cos(angularFrequency * s) * (forceAmplitude / mass); }
  double acceleration(double f, double y, double v) const {
    return f - (stiffnessPerMass * y + dampingPerMass * v);
  }
};

// Every operation stays in the written order: the results files are compared byte for byte.
class Stepper {
 public:
  Stepper(const Coefficients& c, ResultFile& results) : c_(c), results_(results) {}

  int pointCount = 1;

  void RKSTEP(double t, const double (&state)[2], double h, double (&newstate)[2], float& ymax,
              float& ymin) {
    ++pointCount;
    const double y = state[0];
    const double v = state[1];

    const double k1y = v;
    const double k1v = c_.acceleration(c_.force(t), y, v);

    // k2 and k3 are both evaluated at the midpoint, so the force there is computed only once.
    const double fHalf = c_.force(t + h * 0.5);
    const double y2 = y + k1y * h * 0.5;
    const double v2 = v + k1v * h * 0.5;
    const double k2y = v2;
    const double k2v = c_.acceleration(fHalf, y2, v2);

    const double y3 = y + k2y * h * 0.5;
    const double v3 = v + k2v * h * 0.5;
    const double k3y = v3;
    const double k3v = c_.acceleration(fHalf, y3, v3);

    const double y4 = y + k3y * h;
    const double v4 = v + k3v * h;
    const double k4y = v4;
    const double k4v = c_.acceleration(c_.force(t + h), y4, v4);

    newstate[0] = ((k2y * 2 + k1y) + k3y * 2 + k4y) * h / 6 + y;
    newstate[1] = ((k2v * 2 + k1v) + k3v * 2 + k4v) * h / 6 + v;

    // The extremes and the result line use y at the step's start time t, not the new state.
    if (ymax < y) ymax = static_cast<float>(y);
    if (ymin > y) ymin = static_cast<float>(y);
    results_.writeLine(t, y);
  }

 private:
  Coefficients c_;
  ResultFile& results_;
};

}  // namespace

RunPoints integrateRun(RunInput& input, ResultFile& results, float& ymax, float& ymin) {
  // The divided value is written back into input, and that is what carries into the next run.
  input.damping = input.damping / input.mass;
  const Coefficients c{input.mass, input.damping, input.stiffness / input.mass,
                       input.forceAmplitude, input.angularFrequency};
  Stepper stepper(c, results);

  RunPoints points;
  points.time.push_back(0.0f);
  points.displacement.push_back(static_cast<float>(input.initialDisplacement));
  double state[2] = {input.initialDisplacement, input.initialVelocity};
  double newstate[2];
  double t = 0.0;
  do {
    stepper.RKSTEP(t, state, kStep, newstate, ymax, ymin);
    state[0] = newstate[0];
    state[1] = newstate[1];
    t = t + kStep;
    const int n = stepper.pointCount;
    // Time is rebuilt in single precision from the step count, not taken from the accumulated t.
    // After the first step n is 2, so the point sits at 0.1.
    points.time.push_back(static_cast<float>(n - 1) * 0.1f);
    points.displacement.push_back(static_cast<float>(newstate[0]));
  } while (static_cast<double>(stepper.pointCount - 2) * kStep <= input.duration);
  return points;
}

}  // namespace oscillator
