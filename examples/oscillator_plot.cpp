// The oscillator's plot: a forced, damped oscillator x'' + 2 d x' + w^2 x = f cos(W t)
// integrated with fourth-order Runge-Kutta for two dampings, drawn as displacement
// against time. Usage: oscillator_plot [FILE]   (default oscillator_plot.png)
#include <cmath>
#include <vector>

#include <miralt.h>

// Parallel vectors of sample times and displacements, always of equal length.
struct Run {
  std::vector<float> t, x;
};

// Fourth-order Runge-Kutta for x'' = forcing cos(2t) - 2 damping v - 9x, starting at x 1 and v 0
// with a fixed step of 0.01. For duration 20 this gives 2000 steps and 401 samples.
Run integrate(double damping, double forcing, double duration) {
  constexpr double kOmega = 3.0, kDrive = 2.0, kStep = 0.01;
  auto accel = [&](double t, double x, double v) {
    return forcing * std::cos(kDrive * t) - 2.0 * damping * v - kOmega * kOmega * x;
  };
  Run run;
  double x = 1.0, v = 0.0;
  const int steps = static_cast<int>(duration / kStep);
  for (int i = 0; i <= steps; ++i) {
    const double t = i * kStep;
    // A sample is taken before each step, so the first one is the initial state at t 0 and the
    // last is at t = steps * kStep.
    if (i % 5 == 0) {
      run.t.push_back(static_cast<float>(t));
      run.x.push_back(static_cast<float>(x));
    }
    const double k1x = v, k1v = accel(t, x, v);
    // Since x' = v, the midpoint velocity k2x is both the slope of x and the velocity passed to
    // accel; k3x and k4x work the same way.
    const double k2x = v + 0.5 * kStep * k1v,
                 k2v = accel(t + 0.5 * kStep, x + 0.5 * kStep * k1x, k2x);
    const double k3x = v + 0.5 * kStep * k2v,
                 k3v = accel(t + 0.5 * kStep, x + 0.5 * kStep * k2x, k3x);
    const double k4x = v + kStep * k3v, k4v = accel(t + kStep, x + kStep * k3x, k4x);
    // The slopes are weighted 1, 2, 2, 1 and the sum is divided by 6.
    x += kStep / 6.0 * (k1x + 2.0 * k2x + 2.0 * k3x + k4x);
    v += kStep / 6.0 * (k1v + 2.0 * k2v + 2.0 * k3v + k4v);
  }
  return run;
}

int main(int argc, char** argv) {
  using namespace miralt;
  // The two runs differ only in damping.
  const Run weak = integrate(0.1, 1.0, 20.0), strong = integrate(0.6, 1.0, 20.0);

  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");  // white page, black axes
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "oscillator_plot.png");
  FILMOD("DELETE");
  MIRINI();
  PAGERA();
  COMPLX();
  AXSPOS(350, 1700);
  AXSLEN(2300, 1350);
  LABDIG(-1, "X");
  LABDIG(1, "Y");
  TICKS(5, "XY");
  NAME("Time (s)", "X");
  NAME("Displacement", "Y");
  TITLIN("Forced, damped oscillator", 1);
  TITLIN("damping 0.1 (red) and 0.6 (blue)", 3);
  AXSBGD(INTRGB(0.95f, 0.95f, 0.95f));
  GRAF(0.f, 20.f, 0.f, 4.f, -1.2f, 1.2f, -1.2f, 0.4f);
  // The light grey is for the grid only; FORE returns before the title.
  SETRGB(0.75f, 0.75f, 0.75f);
  GRID(1, 1);
  COLOR("FORE");
  TITLE();
  LINWID(4);
  COLOR("RED");
  CURVE(weak.t.data(), weak.x.data(), static_cast<int>(weak.t.size()));
  COLOR("BLUE");
  CURVE(strong.t.data(), strong.x.data(), static_cast<int>(strong.t.size()));
  MIRFIN();
  return 0;
}
