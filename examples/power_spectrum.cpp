// The power spectrum of a noisy signal with two tones on log-log axes. The axes are scaled
// from the data: whole decades round the smallest and largest values, labelled 10^k.
// Usage: power_spectrum [FILE]   (default power_spectrum.png)
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include <miralt.h>

namespace {

// Labels "10^k" for the decades lo..hi, in the exponent notation of TXTEXP.
std::string decadeLabels(int lo, int hi) {
  std::string s;
  for (int k = lo; k <= hi; ++k) s += (k > lo ? "|10[" : "10[") + std::to_string(k) + "$";
  return s;
}

}  // namespace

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
  std::vector<float> logf, logp;
  for (int k = 1; k < kSamples / 2; ++k) {
    std::complex<double> sum = 0;
    for (int i = 0; i < kSamples; ++i)
      sum += signal[i] * std::polar(1.0, -2 * kPi * k * i / kSamples);
    logf.push_back(static_cast<float>(std::log10(k * kRate / kSamples)));
    logp.push_back(static_cast<float>(std::log10(std::norm(sum) / kSamples)));
  }
  // Automatic scaling: the decades that hold the data.
  const int xlo = static_cast<int>(std::floor(*std::min_element(logf.begin(), logf.end())));
  const int xhi = static_cast<int>(std::ceil(*std::max_element(logf.begin(), logf.end())));
  const int ylo = static_cast<int>(std::floor(*std::min_element(logp.begin(), logp.end())));
  const int yhi = static_cast<int>(std::ceil(*std::max_element(logp.begin(), logp.end())));

  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "power_spectrum.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  TXTEXP("ON");  // "10[2$" prints 10 with the exponent 2
  LABELS("USER", "XY");
  USRLAB(decadeLabels(xlo, xhi), "X");
  USRLAB(decadeLabels(ylo, yhi), "Y");
  NAME("Frequency in Hz", "X");
  NAME("Power", "Y");
  TITLIN("Power spectrum: tones at 50 Hz and 210 Hz", 2);
  TICKS(1, "XY");
  GRAF(static_cast<float>(xlo), static_cast<float>(xhi), static_cast<float>(xlo), 1.f,
       static_cast<float>(ylo), static_cast<float>(yhi), static_cast<float>(ylo), 1.f);
  TITLE();
  SETRGB(0.8f, 0.8f, 0.8f);
  GRID(1, 1);
  COLOR("BLUE");
  CURVE(logf.data(), logp.data(), static_cast<int>(logf.size()));
  ENDGRF();
  MIRFIN();
  return 0;
}
