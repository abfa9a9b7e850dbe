/*
 * Tests the axis parameter setters on the fixture's 2969 × 2099 page at level 1: the defaults it
 * derives, which axes a string selects, the range and level checks with their exact warning lines,
 * and the fixed-width name and title fields.
 */
#include <gtest/gtest.h>

#include "axis_fixture.h"
#include "miralt.h"

namespace miralt::testing {
namespace {

using AxisParametersTest = AxisTest;

TEST_F(AxisParametersTest, DefaultsFollowThePageExtent) {
  EXPECT_EQ(axis().nxl, 1980);
  EXPECT_EQ(axis().nyl, 1400);
  EXPECT_EQ(axis().nxa, 494);
  EXPECT_EQ(axis().nya, 1799);
  EXPECT_EQ(axis().axes[0].ticks, 2);
  EXPECT_EQ(axis().axes[2].digits, 1);
  EXPECT_EQ(axis().axes[1].name, std::string(132, ' '));
  EXPECT_EQ(axis().background, -1);
}

TEST_F(AxisParametersTest, AxisStringCountsXYZAmongTheFirstThreeCharacters) {
  struct Case {
    const char* cax;
    bool x, y, z;
  } cases[] = {{"X", 1, 0, 0}, {"xy", 1, 1, 0}, {"YX", 1, 1, 0}, {"XYZ", 1, 1, 1},
               {"ZYX", 1, 1, 1}, {"ALL", 0, 0, 0}, {"AXIS", 1, 0, 0}, {"abcZ", 0, 0, 0},
               {"", 0, 0, 0}, {"  z", 0, 0, 1}};
  for (const Case& c : cases) {
    const auto got = detail::selectedAxes(c.cax);
    EXPECT_EQ(got[0], c.x) << c.cax;
    EXPECT_EQ(got[1], c.y) << c.cax;
    EXPECT_EQ(got[2], c.z) << c.cax;
  }
  TICKS(5, "AXIS");
  EXPECT_EQ(axis().axes[0].ticks, 5);  // the X is the second character of AXIS
  // The X of "ABCX" is fourth, so the tick count stays 5.
  TICKS(7, "ABCX");
  EXPECT_EQ(axis().axes[0].ticks, 5);
}

TEST_F(AxisParametersTest, LengthsAndPositionAreCheckedAndStoredWhole) {
  // The warning shows the rejected value right-aligned in four places.
  EXPECT_EQ(printed([] { AXSLEN(1, 500); }),
            " <<<< Warning   2: Incorrect parameter in AXSLEN!   (   1)\n");
  EXPECT_EQ(printed([] { AXSLEN(500, 0); }),
            " <<<< Warning   2: Incorrect parameter in AXSLEN!   (   0)\n");
  // Each rejected call leaves both lengths as they were.
  EXPECT_EQ(axis().nxl, 1980);
  EXPECT_EQ(axis().nyl, 1400);
  AXSLEN(2, 2);
  EXPECT_EQ(axis().nxl, 2);
  EXPECT_EQ(axis().nyl, 2);

  // The page extent itself is accepted, so the upper bounds are inclusive.
  EXPECT_EQ(printed([] { AXSPOS(2969, 2099); }), "");
  EXPECT_EQ(axis().nxa, 2969);
  EXPECT_EQ(axis().nya, 2099);
  EXPECT_EQ(printed([] { AXSPOS(2970, 100); }),
            " <<<< Warning   2: Incorrect parameter in AXSPOS!   (2970)\n");
  EXPECT_EQ(printed([] { AXSPOS(100, 2100); }),
            " <<<< Warning   2: Incorrect parameter in AXSPOS!   (2100)\n");
  EXPECT_EQ(printed([] { AXSPOS(-1, 100); }),
            " <<<< Warning   2: Incorrect parameter in AXSPOS!   (  -1)\n");
  EXPECT_EQ(axis().nxa, 2969);
  EXPECT_EQ(axis().nya, 2099);
}

TEST_F(AxisParametersTest, PositionTestsIncludeTheOriginShiftAndMirrorsInLowerLeftMode) {
  detail::state().page.originShiftX = 100.f;
  // The origin shift is added before the test: 2900 + 100 = 3000 lies beyond 2969.
  EXPECT_EQ(printed([] { AXSPOS(2900, 10); }),
            " <<<< Warning   2: Incorrect parameter in AXSPOS!   (3000)\n");
  detail::state().page.originShiftX = 0.f;
  axis().originAnchored = 1;
  detail::state().page.lowerLeftOrigin = 1;
  // In lower-left mode y is mirrored, 2099 − 600 = 1499, and the anchored origin is cleared.
  AXSPOS(350, 600);
  EXPECT_EQ(axis().nya, 2099 - 600);
  EXPECT_EQ(axis().originAnchored, 0);
  // An internal call stores y without mirroring.
  detail::state().page.internalCall = 1;
  AXSPOS(350, 600);
  EXPECT_EQ(axis().nya, 600);
}

TEST_F(AxisParametersTest, LayoutRoutinesRefuseOtherLevelsSettersOnlyReport) {
  // At level 2 AXSPOS and AXSLEN refuse and keep their values.
  detail::state().core.level = 2;
  EXPECT_EQ(printed([] { AXSPOS(10, 10); }),
            " <<<< Warning   3: Incorrect level in AXSPOS!   (   2)\n");
  EXPECT_EQ(printed([] { AXSLEN(10, 10); }),
            " <<<< Warning   3: Incorrect level in AXSLEN!   (   2)\n");
  EXPECT_EQ(axis().nxa, 494);
  EXPECT_EQ(axis().nxl, 1980);
  EXPECT_EQ(printed([] { LABDIG(3, "X"); }), "");  // levels 1 to 3 are right

  // At level 0 the setters warn yet still store, as the checks after this block show.
  detail::state().core.level = 0;
  const std::string out = printed([] {
    LABDIG(4, "Y");
    TICKS(3, "Y");
    NAME("n", "Y");
    TITLIN("t", 1);
    AXSBGD(5);
  });
  EXPECT_EQ(out,
            " <<<< Warning   3: Incorrect level in LABDIG!   (   0)\n"
            " <<<< Warning   3: Incorrect level in TICKS!   (   0)\n"
            " <<<< Warning   3: Incorrect level in NAME!   (   0)\n"
            " <<<< Warning   3: Incorrect level in TITLIN!   (   0)\n"
            " <<<< Warning   3: Incorrect level in AXSBGD!   (   0)\n");
  EXPECT_EQ(axis().axes[1].digits, 4);
  EXPECT_EQ(axis().axes[1].ticks, 3);
  EXPECT_EQ(axis().axes[1].name[0], 'n');
  EXPECT_EQ(axis().titleLines[0][0], 't');
  EXPECT_EQ(axis().background, 5);
}

TEST_F(AxisParametersTest, LabelDigitsAndTheirKeywords) {
  EXPECT_EQ(printed([] { LABDIG(-3, "X"); }),
            " <<<< Warning   2: Incorrect parameter in LABDIG!   (  -3)\n");
  EXPECT_EQ(printed([] { LABDIG(101, "X"); }),
            " <<<< Warning   2: Incorrect parameter in LABDIG!   ( 101)\n");
  EXPECT_EQ(axis().axes[0].digits, 1);

  LABDIG(3, "XY");
  // A negative count switches on automatic digits for both axes and leaves the stored count at 3.
  LABDIG(-2, "XY");
  EXPECT_EQ(axis().axes[0].autoDigits, 1);
  EXPECT_EQ(axis().axes[1].autoDigits, 1);
  EXPECT_EQ(axis().axes[0].digits, 3);
  // A positive count switches automatic digits off for the named axis only.
  LABDIG(2, "X");
  EXPECT_EQ(axis().axes[0].autoDigits, 0);
  EXPECT_EQ(axis().axes[0].digits, 2);
  EXPECT_EQ(axis().axes[1].autoDigits, 1);

  // PIE sets both pie counts, while PERCENT and DAT set one each; keywords match in any case.
  LABDIG(2, "PIE");
  EXPECT_EQ(axis().pieValueDigits, 2);
  EXPECT_EQ(axis().piePercentDigits, 2);
  LABDIG(5, "PERCENT");
  LABDIG(6, "dat");
  LABDIG(7, "bar");
  LABDIG(8, "CONTOUR");
  EXPECT_EQ(axis().piePercentDigits, 5);
  EXPECT_EQ(axis().pieValueDigits, 6);
  EXPECT_EQ(axis().barDigits, 7);
  EXPECT_EQ(axis().contourDigits, 8);
  EXPECT_EQ(axis().axes[1].digits, 3);  // the keywords touch no axis
}

TEST_F(AxisParametersTest, TicksRangeAndSelection) {
  TICKS(5, "ZYX");
  for (const auto& a : axis().axes) EXPECT_EQ(a.ticks, 5);
  EXPECT_EQ(printed([] { TICKS(1001, "X"); }),
            " <<<< Warning   2: Incorrect parameter in TICKS!   (1001)\n");
  EXPECT_EQ(printed([] { TICKS(-1, "X"); }),
            " <<<< Warning   2: Incorrect parameter in TICKS!   (  -1)\n");
  TICKS(0, "x");
  TICKS(1000, "y");
  EXPECT_EQ(axis().axes[0].ticks, 0);
  EXPECT_EQ(axis().axes[1].ticks, 1000);
}

TEST_F(AxisParametersTest, NamesAndTitleLinesAreFixedFields) {
  // Names are cut or blank-padded to 132 characters.
  NAME(std::string(140, 'n'), "x");
  EXPECT_EQ(axis().axes[0].name, std::string(132, 'n'));
  NAME("Time(s)", "x");
  EXPECT_EQ(axis().axes[0].name, "Time(s)" + std::string(125, ' '));

  EXPECT_EQ(printed([] { TITLIN("abc", 0); }),
            " <<<< Warning   2: Incorrect parameter in TITLIN!   (   0)\n");
  EXPECT_EQ(printed([] { TITLIN("abc", 5); }),
            " <<<< Warning   2: Incorrect parameter in TITLIN!   (   5)\n");
  // The warning shows the magnitude, so -5 reports 5.
  EXPECT_EQ(printed([] { TITLIN("abc", -5); }),
            " <<<< Warning   2: Incorrect parameter in TITLIN!   (   5)\n");
  // A negative line number sets that line's underline flag to '1' and a positive one sets it to
  // '0'.
  TITLIN("abc", -4);
  EXPECT_EQ(axis().titleUnderline[3], '1');
  EXPECT_EQ(axis().titleLines[3], "abc" + std::string(129, ' '));
  TITLIN("Damped", 4);
  EXPECT_EQ(axis().titleUnderline[3], '0');
  EXPECT_EQ(axis().titleLines[3].substr(0, 7), "Damped ");
}

}  // namespace
}  // namespace miralt::testing
