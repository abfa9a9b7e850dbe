#pragma once
// Fortran-style fixed fields (Fw.d, Iw) for every writer: right-justified, rounded half
// away from zero on the exact binary value, a zero before the point when it fits, and w
// asterisks when the value does not fit.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace miralt::detail {

// Writes exactly w characters at out and returns out + w.
char* formatF(char* out, double value, int w, int d);
char* formatI(char* out, long long value, int w);

void appendF(std::string& out, double value, int w, int d);
void appendI(std::string& out, long long value, int w);

std::string fieldF(double value, int w, int d);
std::string fieldI(long long value, int w);

}  // namespace miralt::detail

namespace miralt::detail {

// "00" to "99": two digits a step.
inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline char* writeDigitPair(char* out, std::uint32_t n) {
  std::memcpy(out, &kDigitPairs[2 * n], 2);
  return out + 2;
}

// The decimal digits of n, no padding; returns their end.
inline char* writeDigits(char* out, std::uint32_t n) {
  if (n < 100) {
    if (n < 10) {
      *out = static_cast<char>('0' + n);
      return out + 1;
    }
    return writeDigitPair(out, n);
  }
  if (n < 10000) {
    const std::uint32_t high = n / 100;
    out = high < 10 ? (*out = static_cast<char>('0' + high), out + 1) : writeDigitPair(out, high);
    return writeDigitPair(out, n % 100);
  }
  char digits[10];
  char* p = digits + sizeof digits;
  for (; n >= 100; n /= 100) writeDigitPair(p -= 2, n % 100);
  if (n >= 10) {
    writeDigitPair(p -= 2, n);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  const auto len = static_cast<std::size_t>(digits + sizeof digits - p);
  std::memcpy(out, p, len);
  return out + len;
}

// Fw.d of a float with every blank removed (formatF, then DSBLNK): any field.
char* formatFStrippedField(char* out, float value, int w, int d);

// The same text written at out (at most w characters); returns its end. Inline for the
// vector writers' F12.2, which every value below 10^7 fits.
inline char* formatFStripped(char* out, float value, int w, int d) {
  if (d == 2 && w >= 12) {
    // A float times 100 is exact in a double, so rounding half away from zero on it is
    // rounding on the exact value; false for NaN and infinity.
    const double t = std::fabs(static_cast<double>(value)) * 100.0;
    if (t < 1e9) {
      const auto n = static_cast<std::uint32_t>(t + 0.5);
      if (std::signbit(value)) *out++ = '-';
      out = writeDigits(out, n / 100);
      *out++ = '.';
      return writeDigitPair(out, n % 100);
    }
  }
  return formatFStrippedField(out, value, w, d);
}

// formatFStripped appended to out.
void appendFStripped(std::string& out, float value, int w, int d);

}  // namespace miralt::detail
