#pragma once
// Four floats as one compiler vector, for the loops that every curve point passes: SIMD
// lanes where the machine has them, the same IEEE operations lane by lane.
#include <cstring>

namespace miralt::detail {

using FourFloats = float __attribute__((vector_size(16)));

inline FourFloats fourAt(const float* p) {
  FourFloats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// True when every lane is zero.
inline bool allZero(FourFloats v) {
  const auto zero = v == 0.f;
  return (zero[0] & zero[1] & zero[2] & zero[3]) != 0;
}

}  // namespace miralt::detail
