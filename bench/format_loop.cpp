// The floor for the text outputs: computes the same damped curve as damped_curve, maps it
// to page coordinates and writes each point as two numbers ("2345.67 1234.56\n"), through
// one 64 kB buffer, and nothing else. Usage: format_loop FILE N
// Each number is rounded to hundredths and written as an integer with the point put in:
// the quickest plain way, so the figure is a floor and not a straw man.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "damped_samples.h"

namespace {

// v >= 0 with two decimals.
char* appendHundredths(char* p, char* end, float v) {
  const auto n = static_cast<unsigned>(v * 100.0f + 0.5f);
  p = std::to_chars(p, end, n / 100).ptr;
  const unsigned f = n % 100;
  *p++ = '.';
  *p++ = static_cast<char>('0' + f / 10);
  *p++ = static_cast<char>('0' + f % 10);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const long n = fileAndCount(argc, argv);
  if (n == 0) return 2;
  const DampedSamples samples(n);
  const std::vector<float>& t = samples.t;
  const std::vector<float>& y = samples.y;

  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  // The axis system of damped_curve: x 0..10 on 2000 units from 350, y -3..3 on 1150.
  const float xscale = 2000.0f / 10.0f;
  const float yscale = 1150.0f / 6.0f;
  static char buffer[65536];
  std::size_t used = 0;
  for (long i = 0; i < n; ++i) {
    if (used > sizeof buffer - 64) {
      std::fwrite(buffer, 1, used, out);
      used = 0;
    }
    char* p = buffer + used;
    char* end = buffer + sizeof buffer;
    p = appendHundredths(p, end, 350.0f + t[i] * xscale);
    *p++ = ' ';
    p = appendHundredths(p, end, 1425.0f - (y[i] + 3.0f) * yscale);
    *p++ = '\n';
    used = static_cast<std::size_t>(p - buffer);
  }
  std::fwrite(buffer, 1, used, out);
  return std::fclose(out) == 0 ? 0 : 1;
}
