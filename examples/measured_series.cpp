// Two measured series with their uncertainties: symbols, error bars and a legend.
// Usage: measured_series [FILE [FORMAT]]   (default measured_series.png; FORMAT a METAFL
// keyword, PNG by default)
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
  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL(argc > 2 ? argv[2] : "PNG");
  SETFIL(argc > 1 ? argv[1] : "measured_series.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  NAME("Time in s", "X");
  NAME("Signal in mV", "Y");
  TITLIN("Two measured series", 2);
  LABDIG(-1, "XY");
  TICKS(4, "XY");
  CRVMOD("BOTH");  // line and symbols
  SYMSIZ(30);
  GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
  TITLE();
  COLOR("RED");
  CRVSYM(9);  // filled circle
  CURVE(t, a, kPoints);
  ERRBAR(t, a, ea, ea, kPoints);
  COLOR("BLUE");
  CRVSYM(1);  // open square
  LINTYP(2);
  CURVE(t, b, kPoints);
  ERRBAR(t, b, eb, eb, kPoints);
  LINTYP(0);
  LEGTIT("Series");
  LEGTXT("Decay, sample A", 1);
  LEGTXT("Growth, sample B", 2);
  COLOR("FORE");
  LEGEND();
  ENDGRF();
  MIRFIN();
  return 0;
}
