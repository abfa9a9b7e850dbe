// A histogram of 2000 pseudo-random values: bars over the bin centres, one bin wide.
// Usage: histogram [FORMAT [FILE]]   (FORMAT a METAFL keyword, "CONS" by default)
#include <cmath>
#include <cstdint>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kBins = 20, kValues = 2000;
  constexpr float kFirst = -4.f, kWidth = 0.4f;
  float centre[kBins], zero[kBins] = {}, count[kBins] = {};
  for (int i = 0; i < kBins; ++i) centre[i] = kFirst + (static_cast<float>(i) + 0.5f) * kWidth;
  // Sums of uniform values from a small generator: close to a normal distribution.
  std::uint32_t state = 12345;
  for (int v = 0; v < kValues; ++v) {
    float sum = 0.f;
    for (int k = 0; k < 4; ++k) {
      state = state * 1664525u + 1013904223u;
      sum += static_cast<float>(state >> 8) / 16777216.f - 0.5f;
    }
    const int bin = static_cast<int>(std::floor((sum * 1.7f - kFirst) / kWidth));
    if (bin >= 0 && bin < kBins) count[bin] += 1.f;
  }
  METAFL(argc > 1 ? argv[1] : "CONS");
  if (argc > 2) SETFIL(argv[2]);
  SCRMOD("REVERS");
  MIRINI();
  PAGERA();
  COMPLX();
  NAME("Value", "X");
  NAME("Count", "Y");
  TITLIN("Histogram of 2000 values", 2);
  LABDIG(-1, "Y");
  GRAF(-4.f, 4.f, -4.f, 1.f, 0.f, 400.f, 0.f, 100.f);
  TITLE();
  BARWTH(kWidth);
  SHDPAT(16);
  COLOR("BLUE");
  BARS(centre, zero, count, kBins);
  ENDGRF();
  MIRFIN();
  return 0;
}
