// A histogram of 2000 values and a bar graph of quarterly sales, side by side: bars with
// fill patterns and colours.
// Usage: histogram_bars [FILE]   (default histogram_bars.png)
#include <cmath>
#include <cstdint>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kBins = 20;
  constexpr float kFirst = -4.f, kWidth = 0.4f;
  float centre[kBins], zero[kBins] = {}, count[kBins] = {};
  for (int i = 0; i < kBins; ++i) centre[i] = kFirst + (static_cast<float>(i) + 0.5f) * kWidth;
  std::uint32_t seed = 12345;
  for (int v = 0; v < 2000; ++v) {
    float sum = 0.f;  // a sum of uniform values: close to a normal distribution
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1664525u + 1013904223u;
      sum += static_cast<float>(seed >> 8) / 16777216.f - 0.5f;
    }
    const int bin = static_cast<int>(std::floor((sum * 1.7f - kFirst) / kWidth));
    if (bin >= 0 && bin < kBins) count[bin] += 1.f;
  }

  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "histogram_bars.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();

  TITLIN("Histogram of 2000 values", 2);  // before PANEL, which makes room for it
  PANEL(1, 2, 1);
  NAME("Value", "X");
  NAME("Count", "Y");
  LABDIG(-1, "XY");
  GRAF(-4.f, 4.f, -4.f, 1.f, 0.f, 400.f, 0.f, 100.f);
  TITLE();
  BARWTH(kWidth);  // bins touch
  SHDPAT(16);      // solid
  SETRGB(0.3f, 0.5f, 0.8f);
  BARS(centre, zero, count, kBins);
  COLOR("FORE");  // the next axis system is drawn in the current colour
  ENDGRF();

  // Three products per quarter: bars side by side, each product its colour and pattern.
  const float sales[3][4] = {{12, 15, 11, 18}, {8, 9, 13, 12}, {5, 7, 6, 10}};
  const char* colour[3] = {"RED", "GREEN", "BLUE"};
  const int pattern[3] = {16, 5, 10};
  TITLIN("Sales by product", 2);
  PANEL(1, 2, 2);
  NAME("Quarter", "X");
  NAME("Sales in k units", "Y");
  LABDIG(-1, "XY");
  TICKS(0, "X");
  GRAF(0.5f, 4.5f, 1.f, 1.f, 0.f, 20.f, 0.f, 5.f);
  TITLE();
  BARWTH(0.25f);
  for (int p = 0; p < 3; ++p) {
    float x[4], base[4] = {}, h[4];
    for (int q = 0; q < 4; ++q) {
      x[q] = static_cast<float>(q + 1) + (static_cast<float>(p) - 1.f) * 0.27f;
      h[q] = sales[p][q];
    }
    COLOR(colour[p]);
    SHDPAT(pattern[p]);
    BARS(x, base, h, 4);
  }
  COLOR("FORE");
  ENDGRF();
  MIRFIN();
  return 0;
}
