#include "core/fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace miralt::detail {

namespace {

char* stars(char* out, int w) {
  std::memset(out, '*', static_cast<std::size_t>(w));
  return out + w;
}

// True when |value| * 10^d lies exactly halfway between two integers. For a binary
// floating-point value that happens exactly when value * 2^(d+1) is an odd integer.
bool isTie(double value, int d) {
  double t = std::ldexp(value, d + 1);
  if (!std::isfinite(t) || std::fabs(t) >= 0x1p53) return false;
  return t == std::trunc(t) && std::fmod(std::fabs(t), 2.0) == 1.0;
}

}  // namespace

char* formatF(char* out, double value, int w, int d) {
  if (w <= 0) return out;
  if (!std::isfinite(value)) return stars(out, w);
  const bool negative = std::signbit(value);
  double magnitude = std::fabs(value);
  // to_chars rounds ties to even; Fortran rounds them away from zero.
  if (isTie(magnitude, d)) magnitude = std::nextafter(magnitude, HUGE_VAL);

  char digits[400];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude,
                                 std::chars_format::fixed, d);
  if (ec != std::errc()) return stars(out, w);
  std::size_t len = static_cast<std::size_t>(end - digits);
  const char* text = digits;
  // "0.xx": the leading zero is optional and dropped when the field is too narrow.
  const bool optionalZero = len >= 2 && digits[0] == '0' && digits[1] == '.';
  std::size_t need = len + (negative ? 1 : 0);
  if (need > static_cast<std::size_t>(w) && optionalZero) {
    ++text;
    --len;
    --need;
  }
  if (d == 0 && !optionalZero) {
    // Fw.0 writes the point after the integer part.
    if (need + 1 > static_cast<std::size_t>(w)) return stars(out, w);
  }
  const std::size_t total = need + (d == 0 ? 1 : 0);
  if (total > static_cast<std::size_t>(w)) return stars(out, w);
  std::size_t pad = static_cast<std::size_t>(w) - total;
  std::memset(out, ' ', pad);
  char* p = out + pad;
  if (negative) *p++ = '-';
  std::memcpy(p, text, len);
  p += len;
  if (d == 0) *p++ = '.';
  return p;
}

char* formatI(char* out, long long value, int w) {
  if (w <= 0) return out;
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  std::size_t len = static_cast<std::size_t>(end - digits);
  if (ec != std::errc() || len > static_cast<std::size_t>(w)) return stars(out, w);
  std::size_t pad = static_cast<std::size_t>(w) - len;
  std::memset(out, ' ', pad);
  std::memcpy(out + pad, digits, len);
  return out + w;
}

void appendF(std::string& out, double value, int w, int d) {
  std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(w > 0 ? w : 0));
  formatF(out.data() + at, value, w, d);
}

void appendI(std::string& out, long long value, int w) {
  std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(w > 0 ? w : 0));
  formatI(out.data() + at, value, w);
}

std::string fieldF(double value, int w, int d) {
  std::string s;
  appendF(s, value, w, d);
  return s;
}

std::string fieldI(long long value, int w) {
  std::string s;
  appendI(s, value, w);
  return s;
}

}  // namespace miralt::detail

namespace miralt::detail {

namespace {

int digitCount(std::uint32_t n) {
  if (n < 10000) return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4;
  int count = 5;
  for (std::uint32_t limit = 100000; count < 10 && n >= limit; limit *= 10) ++count;
  return count;
}

// n / 10^D with D decimals and the sign, when that fits in w characters; else nullptr.
template <int D>
char* writeScaled(char* out, std::uint32_t n, bool negative, int w) {
  constexpr std::uint32_t kScale = D == 0 ? 1 : D == 1 ? 10 : D == 2 ? 100 : D == 3 ? 1000 : 10000;
  const std::uint32_t whole = n / kScale;
  std::uint32_t fraction = n % kScale;
  if ((negative ? 1 : 0) + digitCount(whole) + 1 + D > w) return nullptr;
  if (negative) *out++ = '-';
  out = writeDigits(out, whole);
  *out++ = '.';
  for (int i = D - 1; i >= 0; --i, fraction /= 10) out[i] = static_cast<char>('0' + fraction % 10);
  return out + D;
}

}  // namespace

char* formatFStrippedField(char* out, float value, int w, int d) {
  static constexpr double kPower[] = {1, 10, 100, 1000, 10000};
  if (d >= 0 && d <= 4 && std::isfinite(value)) {
    // A float times 10^d is exact in a double, so rounding half away from zero on it is
    // rounding on the exact value.
    const double t = std::fabs(static_cast<double>(value)) * kPower[d];
    if (t < 4e9) {
      const auto n = static_cast<std::uint32_t>(t + 0.5);
      const bool negative = std::signbit(value);
      char* end = nullptr;
      switch (d) {
        case 0: end = writeScaled<0>(out, n, negative, w); break;
        case 1: end = writeScaled<1>(out, n, negative, w); break;
        case 2: end = writeScaled<2>(out, n, negative, w); break;
        case 3: end = writeScaled<3>(out, n, negative, w); break;
        default: end = writeScaled<4>(out, n, negative, w); break;
      }
      if (end != nullptr) return end;
    }
  }
  char field[64];
  const int width = w < 64 ? w : 64;
  formatF(field, value, width, d);
  for (int i = 0; i < width; ++i)
    if (field[i] != ' ') *out++ = field[i];
  return out;
}

void appendFStripped(std::string& out, float value, int w, int d) {
  char text[64];
  out.append(text, formatFStripped(text, value, w < 64 ? w : 64, d));
}

}  // namespace miralt::detail
