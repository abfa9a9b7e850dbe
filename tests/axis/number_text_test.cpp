/*
 * Checks the number-to-text conversions behind axis labels. Each table row goes through FCHA,
 * INTCHA, JQQDIG, ENDPAR or GEXPNO, and the text, the returned length or the chosen digits are
 * compared with the row.
 */
#include <gtest/gtest.h>

#include "axis/number_text.h"
#include "axis_fixture.h"
#include "miralt.h"

namespace miralt::testing {
namespace {

// ndig -1 prints no point and 0 keeps a bare one. Results that round to zero lose the minus sign,
// so -0.04 gives 0.0. Rounding works on the stored float: 9.95f lies just below 9.95 and gives
// 9.9, while 0.25 is exact and rounds away from zero to 0.3.
TEST(NumberText, FchaRoundsSignsAndSizes) {
  struct Case {
    float x;
    int ndig;
    const char* text;
  } cases[] = {
      {2.5f, 1, "2.5"},       {2.5f, -1, "3"},        {2.f, 0, "2."},
      {-0.5f, 1, "-0.5"},     {-0.04f, 1, "0.0"},     {1234.567f, 2, "1234.57"},
      {-0.004f, 2, "0.00"},   {9.96f, 1, "10.0"},     {0.f, -1, "0"},
      {10.f, -1, "10"},       {-1.f, 1, "-1.0"},      {0.5f, 1, "0.5"},
      {9.95f, 1, "9.9"},      {99.5f, 0, "100."},     {-99.5f, -1, "-100"},
      {-0.5f, -1, "-1"},      {-0.4f, -1, "0"},       {0.25f, 1, "0.3"},
      {123456789.f, -1, "123456792"}, {1.5f, 3, "1.500"},
  };
  for (const Case& c : cases) {
    int nl = -9;
    std::string s;
    FCHA(c.x, c.ndig, nl, s);
    EXPECT_EQ(s, c.text) << c.x << " " << c.ndig;
    EXPECT_EQ(nl, static_cast<int>(s.size())) << c.x << " " << c.ndig;
    int flen = 0;
    detail::FLEN(c.x, c.ndig, flen);
    EXPECT_GE(flen, nl) << c.x;  // the length never falls short of the text
  }
}

TEST(NumberText, IntchaDropsLeadingBlanks) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {{0, "0"}, {-7, "-7"}, {2026, "2026"}, {-2147483647, "-2147483647"}};
  for (const Case& c : cases) {
    int nl = 0;
    std::string s;
    INTCHA(c.n, nl, s);
    EXPECT_EQ(s, c.text);
    EXPECT_EQ(nl, static_cast<int>(s.size()));
  }
}

// -1 marks whole numbers; otherwise a count of decimals comes back, e.g. 0.125 gives 3 and 1e-7
// gives 7.
TEST(NumberText, AutomaticDigitsFollowTheValue) {
  struct Case {
    float x;
    int digits;
  } cases[] = {{2.f, -1},   {1500.f, -1}, {0.5f, 1},   {0.25f, 2},  {0.001f, 3},
               {-1.f, -1},  {0.f, -1},    {0.4f, 1},   {1.2f, 1},   {0.125f, 3},
               {3.14159f, 4}, {1.0e-7f, 7}};
  for (const Case& c : cases) EXPECT_EQ(detail::JQQDIG(c.x), c.digits) << c.x;
}

// With 5 steps, mode 1 drops the first label, 2 the last and 3 both. Mode 4 keeps first and last
// by stepping 5, modes 5 and 6 keep only the first or only the last, and mode 9 acts like 0.
TEST(NumberText, LabelRangeModes) {
  struct Case {
    int mode, first, last, inc;
  } cases[] = {{0, 0, 5, 1}, {1, 1, 5, 1}, {2, 0, 4, 1}, {3, 1, 4, 1},
               {4, 0, 5, 5}, {5, 0, 0, 1}, {6, 5, 5, 1}, {9, 0, 5, 1}};
  for (const Case& c : cases) {
    int first = -1, last = -1, inc = -1;
    detail::ENDPAR(5, c.mode, first, last, inc);
    EXPECT_EQ(first, c.first) << c.mode;
    EXPECT_EQ(last, c.last) << c.mode;
    EXPECT_EQ(inc, c.inc) << c.mode;
  }
}

using PowerOfTen = AxisTest;

// Mode 2 writes the E form and mode 1 the 10[..$ form. 99999 with one digit rounds its mantissa to
// 10.0, so the exponent carries to 5.
TEST_F(PowerOfTen, MantissaAndExponentWithCarry) {
  struct Case {
    float v;
    int ndig, mode;
    const char* text;
  } cases[] = {
      {99999.f, 1, 2, "1.0E5"},      {99999.f, 1, 1, "1.0*10[5$"},
      {0.f, 1, 1, "0.0"},            {-2500.f, 2, 2, "-2.50E3"},
      {0.0016f, 1, 2, "1.6E-3"},    {9.6f, -1, 2, "1E1"},
      {-9.99f, 1, 1, "-1.0*10[1$"},  {1.0e-8f, 1, 2, "1.0E-8"},
      {3.f, 0, 2, "3.E0"},
  };
  for (const Case& c : cases) {
    int nl = 0;
    std::string s;
    detail::GEXPNO(c.v, c.ndig, nl, s, c.mode);
    EXPECT_EQ(s, c.text) << c.v;
    EXPECT_EQ(nl, static_cast<int>(s.size()));
  }
}

}  // namespace
}  // namespace miralt::testing
