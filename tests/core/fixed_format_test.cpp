#include "core/fixed_format.h"

#include <gtest/gtest.h>

namespace miralt::detail {
namespace {

// w is the total field width and d the number of decimals.
struct FCase {
  double value;
  int w, d;
  const char* expected;
};

TEST(FixedFormat, FieldsFollowFortranRules) {
  // The width counts the sign, the digits and the point. -1234.5 at F11.5 fills exactly 11
  // characters, and 2.5 at F3.0 rounds away from zero to " 3." while keeping the point.
  const FCase cases[] = {
      {0.1, 11, 5, "    0.10000"},
      {-0.25, 11, 5, "   -0.25000"},
      {10.0, 11, 5, "   10.00000"},
      {123456.0, 11, 5, "***********"},   // needs 12 characters
      {-12345.0, 11, 5, "***********"},   // "-12345.00000" needs 12
      {-1234.5, 11, 5, "-1234.50000"},
      {0.125, 4, 2, "0.13"},              // tie rounds away from zero
      {-0.125, 5, 2, "-0.13"},
      {2.5, 3, 0, " 3."},
      {0.5, 4, 3, ".500"},                // the leading zero is dropped when it does not fit
      {-0.5, 5, 3, "-.500"},
      {0.5, 3, 3, "***"},
      {2969.0 / 100 * 1, 10, 1, "      29.7"},
      {1.0 / 3.0, 10, 7, " 0.3333333"},
      {87.0, 10, 7, "87.0000000"},
      {10.2f, 4, 1, "10.2"},
  };
  for (const FCase& c : cases)
    EXPECT_EQ(fieldF(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
}

// The sign counts towards the width, so -1000 needs 5 characters and overflows a width of 4.
TEST(FixedFormat, IntegersRightJustifiedOrStars) {
  EXPECT_EQ(fieldI(3, 4), "   3");
  EXPECT_EQ(fieldI(-999, 4), "-999");
  EXPECT_EQ(fieldI(-1000, 4), "****");
  EXPECT_EQ(fieldI(12345, 8), "   12345");
  EXPECT_EQ(fieldI(1234, 8), "    1234");
}

}  // namespace
}  // namespace miralt::detail
