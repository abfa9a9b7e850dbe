/*
 * Tests the line-style setters on the recording fixture: LINTYP picks a built-in dash pattern
 * scaled by the resolution, MYLINE sets a user pattern, and LINWID sets the line width. Each test
 * reads the shared line state directly to check the active dash elements, where the dash walk
 * stands and the width. Bad parameters and a wrong library level are checked by the exact warning
 * text printed and by the state staying as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "line/line_fixture.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/console.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;

using LineStyleTest = miralt::testing::LineTest;

// Only the first dashCount entries are compared, so entries left over from a longer earlier
// pattern do not count.
std::vector<int> pattern() {
  const LineState& l = state().line;
  return {l.dash.begin(), l.dash.begin() + l.dashCount};
}

TEST_F(LineStyleTest, BuiltInPatternsScaleWithTheResolution) {
  LINTYP(3);
  EXPECT_EQ(pattern(), (std::vector<int>{30, 15, 10, 15}));
  state().line.resolution = 2.f;
  LINTYP(2);
  EXPECT_EQ(pattern(), (std::vector<int>{5, 5}));
  LINTYP(6);  // 1 / 2 rounds to 1; no element falls to 0
  EXPECT_EQ(pattern(), (std::vector<int>{1, 10}));
  state().line.resolution = 3.f;
  LINTYP(1);
  EXPECT_EQ(pattern(), (std::vector<int>{1, 3}));
  EXPECT_EQ(state().line.lineType, 1);
}

TEST_F(LineStyleTest, NewPatternRestartsTheWalk) {
  LINTYP(2);
  LINE(0, 0, 15, 0);  // ends 5 into the gap
  const int user[] = {7, 3, 2};
  MYLINE(user, 3);  // user patterns are not scaled
  const LineState& l = state().line;
  EXPECT_EQ(pattern(), (std::vector<int>{7, 3, 2}));
  // The walk restarts at the first element with all 7 units to go and the pen at 0, though the
  // line before stopped 5 units into a gap.
  EXPECT_EQ(l.dashElement, 1);
  EXPECT_EQ(l.dashPen, 0);
  EXPECT_EQ(l.dashRemainder, 7.f);
}

TEST_F(LineStyleTest, BadPatternsWarnAndChangeNothing) {
  LINTYP(2);
  EXPECT_EQ(printed([] { LINTYP(8); }),
            " <<<< Warning   2: Incorrect parameter in LINTYP!   (   8)\n");
  EXPECT_EQ(printed([] {
              const int zero[] = {5, 0, 5};
              MYLINE(zero, 3);
            }),
            " <<<< Warning   2: Incorrect parameter in MYLINE!   (   0)\n");
  EXPECT_EQ(printed([] {
              const int eleven[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
              MYLINE(eleven, 11);
            }),
            " <<<< Warning   2: Incorrect parameter in MYLINE!   (  11)\n");
  // None of the three refused calls (type 8, a zero element, 11 elements) replaced the pattern set
  // by LINTYP(2).
  EXPECT_EQ(pattern(), (std::vector<int>{10, 10}));
}

TEST_F(LineStyleTest, WidthReachesTheOutputAfterThePendingLine) {
  LINE(0, 0, 10, 0);
  LINWID(5);
  // The pending line is flushed before the width changes, so both of its points are recorded.
  EXPECT_EQ(device.points.size(), 2u);  // the thin line went out first
  EXPECT_EQ(device.widths, (std::vector<int>{5}));
  EXPECT_EQ(state().line.width, 5);
  // Each bad width prints a warning without appending to device.widths.
  for (int bad : {0, 32001}) {
    ::testing::internal::CaptureStdout();
    LINWID(bad);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " <<<< Warning   2: Incorrect parameter in LINWID!\n");
  }
  EXPECT_EQ(state().line.width, 5);
  EXPECT_EQ(device.widths.size(), 1u);
}

TEST_F(LineStyleTest, SettersOnlyReportAWrongLevel) {
  state().core.level = 0;
  EXPECT_EQ(printed([] { LINTYP(2); }),
            " <<<< Warning   3: Incorrect level in LINTYP!   (   0)\n");
  EXPECT_EQ(pattern(), (std::vector<int>{10, 10}));
}

}  // namespace
}  // namespace miralt::detail
