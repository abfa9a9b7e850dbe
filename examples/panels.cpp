// A 2 x 2 panel figure: four views of one damped vibration, each panel its own axis system.
// Usage: panels [FILE]   (default panels.png)
#include <cmath>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kPoints = 400;
  float t[kPoints], x[kPoints], v[kPoints], e[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    t[i] = static_cast<float>(i) * 0.025f;
    const float decay = std::exp(-0.3f * t[i]);
    x[i] = decay * std::cos(3.f * t[i]);
    v[i] = -decay * (0.3f * std::cos(3.f * t[i]) + 3.f * std::sin(3.f * t[i]));
    e[i] = 0.5f * (v[i] * v[i] + 9.f * x[i] * x[i]);
  }
  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "panels.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();

  struct View {
    const char* title;
    const char* xname;
    const char* yname;
    const float* xs;
    const float* ys;
    float xa, xe, xstep, ya, ye, ystep;
    const char* colour;
  };
  // The upper row shares the time axis of the lower one: no axis name there.
  const View views[4] = {
      {"Displacement", "", "x", t, x, 0.f, 10.f, 2.f, -1.f, 1.f, 0.5f, "RED"},
      {"Velocity", "", "v", t, v, 0.f, 10.f, 2.f, -3.f, 3.f, 1.f, "BLUE"},
      {"Energy", "t in s", "E", t, e, 0.f, 10.f, 2.f, 0.f, 5.f, 1.f, "GREEN"},
      {"Phase plane", "x", "v", x, v, -1.f, 1.f, 0.5f, -3.f, 3.f, 1.f, "MAGENTA"},
  };
  for (int k = 0; k < 4; ++k) {
    const View& w = views[k];
    TITLIN(w.title, 1);  // before PANEL, which makes room for the title
    PANEL(2, 2, k + 1);
    NAME(w.xname, "X");
    NAME(w.yname, "Y");
    LABDIG(-2, "XY");  // as many decimals as the steps need
    GRAF(w.xa, w.xe, w.xa, w.xstep, w.ya, w.ye, w.ya, w.ystep);
    TITLE();
    COLOR(w.colour);
    CURVE(w.xs, w.ys, kPoints);
    COLOR("FORE");
    ENDGRF();
  }
  MIRFIN();
  return 0;
}
