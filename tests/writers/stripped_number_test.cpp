/*
 * Compares appendFStripped, which appends a fixed-point number with no blanks, against fieldF's
 * padded field with its blanks erased. The comparison covers edge values (signed zero, ties,
 * overflowing widths, NaN, infinity), random values, and every magnitude at F12.2, and also checks
 * writeDigits against std::to_chars.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "core/fixed_format.h"

namespace miralt::detail {
namespace {

std::string slow(float v, int w, int d) {
  std::string s = fieldF(v, w, d);
  std::erase(s, ' ');
  return s;
}

std::string fast(float v, int w, int d) {
  std::string s;
  appendFStripped(s, v, w, d);
  return s;
}

TEST(StrippedNumbers, SameTextAsTheFieldWithoutBlanks) {
  // Width 4 is exceeded by values such as 1e9 or 123456.7, so the overflow text has to match as
  // well.
  const float fixed[] = {0.f,    -0.f,      0.125f,   -0.125f, 0.005f, 12.5f,  -0.25f, 99.995f,
                         1e-7f, -1e-7f,    594.99f,  841.6f,  1e9f,   -1e10f, 3e12f,  0.5f,
                         2.5f,  123456.7f, 0.0625f, 1e15f,   -1e30f, NAN,    INFINITY};
  for (float v : fixed)
    for (int d = 0; d <= 4; ++d)
      for (int w : {4, 12})
        EXPECT_EQ(fast(v, w, d), slow(v, w, d)) << v << " F" << w << "." << d;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> wide(-5000.f, 5000.f);
  for (int i = 0; i < 200000; ++i) {
    // Odd i takes a plain value; even i rounds to a multiple of 0.000125, putting many values on
    // or beside a half-way digit for d from 1 to 3.
    const float v = i % 2 ? wide(rng) : std::round(wide(rng) * 8.f) / 8000.f;  // and ties
    const int d = 1 + i % 3;
    ASSERT_EQ(fast(v, 12, d), slow(v, 12, d)) << v << " F12." << d;
  }
}

// The writers' F12.2 across every magnitude: the inline path up to 10^7, the field beyond.
TEST(StrippedNumbers, HundredthsOfEveryMagnitude) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> exponent(-4.f, 11.f);
  for (int i = 0; i < 200000; ++i) {
    float v = std::pow(10.f, exponent(rng));
    // Multiples of 0.005 sit on the rounding tie for two decimals.
    if (i % 3 == 0) v = std::round(v * 200.f) / 200.f;  // ties of the third decimal
    if (i % 2 == 0) v = -v;
    ASSERT_EQ(fast(v, 12, 2), slow(v, 12, 2)) << v;
  }
  for (float v : {9999999.f, 1e7f, 9999999.5f, 99999.995f, 0.995f, 0.005f, -0.004f})
    EXPECT_EQ(fast(v, 12, 2), slow(v, 12, 2)) << v;
}

TEST(StrippedNumbers, DigitsAsToChars) {
  std::mt19937 rng(5);
  for (std::uint32_t i = 0; i < 4000000; ++i) {
    // The first two million values are taken in order, then random 32-bit ones; 12 bytes hold the
    // ten digits of any uint32_t.
    const std::uint32_t n = i < 2000000 ? i : static_cast<std::uint32_t>(rng());
    char a[12], b[12];
    char* end = writeDigits(a, n);
    char* expected = std::to_chars(b, b + sizeof b, n).ptr;
    ASSERT_EQ(std::string(a, end), std::string(b, expected)) << n;
  }
}

}  // namespace
}  // namespace miralt::detail
