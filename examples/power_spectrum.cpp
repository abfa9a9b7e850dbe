// The power spectrum of a noisy signal with two tones on log-log axes, scaled
// automatically from the data.
// Usage: power_spectrum [FILE]   (default power_spectrum.png)
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kSamples = 1024;
  constexpr double kRate = 1000.0, kPi = 3.14159265358979;
  std::vector<double> signal(kSamples);
  std::uint32_t seed = 7;
  for (int i = 0; i < kSamples; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = static_cast<double>(seed >> 8) / 16777216.0 - 0.5;
    const double t = i / kRate;
    signal[i] = std::sin(2 * kPi * 50 * t) + 0.05 * std::sin(2 * kPi * 210 * t) + 0.2 * noise;
  }
  // A plain discrete Fourier transform: the powers of the positive frequencies.
  std::vector<double> frequency, power;
  for (int k = 1; k < kSamples / 2; ++k) {
    std::complex<double> sum = 0;
    for (int i = 0; i < kSamples; ++i)
      sum += signal[i] * std::polar(1.0, -2 * kPi * k * i / kSamples);
    frequency.push_back(k * kRate / kSamples);
    power.push_back(std::norm(sum) / kSamples);
  }
  const int n = static_cast<int>(frequency.size());

  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "power_spectrum.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  AXSTYP("LOG", "XY");                        // both axes logarithmic
  AUTSCL(frequency.data(), power.data(), n);  // GRAF scales to the data
  NAME("Frequency in Hz", "X");
  NAME("Power", "Y");
  TITLIN("Power spectrum: tones at 50 Hz and 210 Hz", 2);
  GRAF(0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f);  // the ranges come from AUTSCL
  TITLE();
  SETRGB(0.8f, 0.8f, 0.8f);
  GRID(1, 1);
  COLOR("BLUE");
  CURVE(frequency.data(), power.data(), n);
  ENDGRF();
  MIRFIN();
  return 0;
}
