#pragma once
// Double-precision user arrays meet the single-precision pipeline: narrowed on entry, a
// piece at a time, never copied whole.
#include <algorithm>

namespace miralt::detail {

// Calls fn(x, y, count) on single-precision pieces of the arrays, in order, until fn
// returns false: float arrays whole, double arrays through a buffer on the stack.
template <class Fn>
void inSinglePrecision(const float* x, const float* y, int n, Fn fn) {
  fn(x, y, n);
}

template <class Fn>
void inSinglePrecision(const double* x, const double* y, int n, Fn fn) {
  constexpr int kPiece = 256;
  float px[kPiece], py[kPiece];
  for (int first = 0; first < n; first += kPiece) {
    const int count = std::min(kPiece, n - first);
    for (int i = 0; i < count; ++i) {
      px[i] = static_cast<float>(x[first + i]);
      py[i] = static_cast<float>(y[first + i]);
    }
    if (!fn(px, py, count)) return;
  }
}

}  // namespace miralt::detail
