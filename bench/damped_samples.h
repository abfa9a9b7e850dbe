#pragma once
// The benchmarks' one job: ten seconds of the damped vibration 2.5 e^(-0.3 t) cos 3t,
// sampled evenly, and the number of samples taken from the command line.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct DampedSamples {
  std::vector<float> t, y;
  explicit DampedSamples(long n) : t(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n)) {
    for (long i = 0; i < n; ++i) {
      const double ti = 10.0 * static_cast<double>(i) / static_cast<double>(n - 1);
      t[static_cast<std::size_t>(i)] = static_cast<float>(ti);
      y[static_cast<std::size_t>(i)] = static_cast<float>(2.5 * std::exp(-0.3 * ti) * std::cos(3.0 * ti));
    }
  }
};

// N from the command line; 0, after a message, when it lies outside 2 to 10^8.
inline long sampleCount(const char* program, const char* arg) {
  const long n = std::atol(arg);
  if (n >= 2 && n <= 100000000) return n;
  std::fprintf(stderr, "%s: N must lie between 2 and 10^8\n", program);
  return 0;
}

// N of a floor program called as PROGRAM FILE N; 0, after a message, when the arguments are
// wrong.
inline long fileAndCount(int argc, char** argv) {
  if (argc == 3) return sampleCount(argv[0], argv[2]);
  std::fprintf(stderr, "usage: %s FILE N\n", argv[0]);
  return 0;
}
