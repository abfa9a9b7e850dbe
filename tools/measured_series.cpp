// Two measured series with their uncertainties: markers, error bars, a model curve and a
// legend, as a new user would draw them.
// Usage: measured_series [FORMAT [FILE]]   (FORMAT a METAFL keyword, "CONS" by default)
#include <cmath>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kPoints = 12;
  float t[kPoints], a[kPoints], b[kPoints], ea[kPoints], eb[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    t[i] = 0.5f + static_cast<float>(i) * 0.75f;
    a[i] = 8.f * std::exp(-0.25f * t[i]) + 0.3f * std::sin(3.f * t[i]);
    b[i] = 2.f + 0.5f * t[i] + 0.4f * std::cos(2.f * t[i]);
    ea[i] = 0.3f + 0.04f * static_cast<float>(i);
    eb[i] = 0.5f;
  }
  METAFL(argc > 1 ? argv[1] : "CONS");
  if (argc > 2) SETFIL(argv[2]);
  SCRMOD("REVERS");
  MIRINI();
  PAGERA();
  COMPLX();
  NAME("Time in s", "X");
  NAME("Signal in mV", "Y");
  TITLIN("Two measured series", 2);
  LABDIG(-1, "X");
  TICKS(4, "XY");
  CRVMOD("BOTH");
  GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
  TITLE();
  COLOR("RED");
  CRVSYM(9);
  CURVE(t, a, kPoints);
  ERRBAR(t, a, ea, ea, kPoints);
  COLOR("BLUE");
  CRVSYM(1);
  LINTYP(2);
  CURVE(t, b, kPoints);
  ERRBAR(t, b, eb, eb, kPoints);
  LEGTIT("Series");
  LEGTXT("Decay, sample A", 1);
  LEGTXT("Growth, sample B", 2);
  COLOR("FORE");
  LEGEND();
  ENDGRF();
  MIRFIN();
  return 0;
}
