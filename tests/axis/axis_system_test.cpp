#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "axis/axis_drawing.h"
#include "axis/labels.h"
#include "support/console.h"
#include "support/hpgl_drawing.h"

namespace miralt::testing {
namespace {

// Bounding box of the ink of some segments.
struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  float centreX() const { return (left + right) / 2.f; }
  float centreY() const { return (top + bottom) / 2.f; }
};
Box inkOf(const std::vector<Segment>& s) {
  Box b;
  for (const Segment& g : s) {
    b.left = std::fmin(b.left, std::fmin(g.x1, g.x2));
    b.right = std::fmax(b.right, std::fmax(g.x1, g.x2));
    b.top = std::fmin(b.top, std::fmin(g.y1, g.y2));
    b.bottom = std::fmax(b.bottom, std::fmax(g.y1, g.y2));
  }
  return b;
}

constexpr float kLabelX[] = {350, 750, 1150, 1549, 1949, 2349};
constexpr float kLabelY[] = {1425, 1138, 851, 563, 276};

class AxisSystemTest : public HpglPlotTest {
 protected:
  // The axis system of the displacement plot with x 0..10 and y -1..1.
  void openExample() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    TICKS(10, "XY");
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  }
};

TEST_F(AxisSystemTest, TicksStandAtTheLabelsAndBetween) {
  openExample();
  EXPECT_EQ(detail::state().core.level, 2);
  const auto s = finish();
  for (float x : kLabelX) {
    EXPECT_EQ(countSegments(s, x, 1425, x, 1449), 1) << x;  // lower axis, pointing down
    EXPECT_EQ(countSegments(s, x, 276, x, 252), 1) << x;    // upper axis, pointing up
  }
  for (float y : kLabelY) {
    EXPECT_EQ(countSegments(s, 350, y, 326, y), 1) << y;    // left axis, pointing left
    EXPECT_EQ(countSegments(s, 2349, y, 2373, y), 1) << y;  // right axis, pointing right
  }
  std::vector<float> minor;
  for (const Segment& g : s)
    if (g.x1 == g.x2 && std::fmin(g.y1, g.y2) == 1425 && std::fmax(g.y1, g.y2) == 1441)
      minor.push_back(g.x1);
  std::sort(minor.begin(), minor.end());
  ASSERT_EQ(minor.size(), 45u);
  EXPECT_EQ(minor.front(), 390.f);
  EXPECT_EQ(minor.back(), 2309.f);
  EXPECT_NEAR((minor.back() - minor.front()) / 48.f, 39.98f, 0.01f);
  // The axis lines themselves.
  EXPECT_GE(countSegments(s, 350, 1425, 2349, 1425), 1);
  EXPECT_GE(countSegments(s, 350, 1425, 350, 276), 1);
}

TEST_F(AxisSystemTest, LabelsAreCentredOnTheirTicksAndNamesOnTheirAxes) {
  COMPLX();
  LABDIG(-1, "x");
  NAME("Time(s)", "x");
  NAME("Displacement", "y");
  openExample();
  const auto s = finish();
  for (float x : kLabelX) {
    const Box b = inkOf(segmentsIn(s, x - 60, 1460, x + 60, 1520));
    EXPECT_NEAR(b.centreX(), x, 4.f) << x;
    EXPECT_GE(b.top, 1473.f) << x;  // below the ticks and the label distance
  }
  for (float y : kLabelY) {
    const Box b = inkOf(segmentsIn(s, 190, y - 30, 320, y + 30));
    EXPECT_NEAR(b.centreY(), y, 4.f) << y;
    EXPECT_LE(b.right, 302.5f) << y;  // ends at the label distance left of the ticks
    EXPECT_GE(b.right, 292.f) << y;
  }
  const Box xName = inkOf(segmentsIn(s, 350, 1530, 2349, 1600));
  EXPECT_NEAR(xName.centreX(), 1349.5f, 4.f);
  EXPECT_GE(xName.top, 1515.f);  // clear of the labels, whose ink ends above 1510
  const Box yName = inkOf(segmentsIn(s, 0, 276, 200, 1425));
  EXPECT_NEAR(yName.centreY(), 850.f, 6.f);
  EXPECT_GT(yName.bottom - yName.top, 5.f * (yName.right - yName.left));  // runs vertically
}

TEST_F(AxisSystemTest, LabelTextsFollowTheDigits) {
  LABDIG(-1, "x");
  openExample();
  struct Case {
    float v;
    int iax;
    const char* text;
  } cases[] = {{0.f, 1, "0"},    {2.f, 1, "2"},    {10.f, 1, "10"},  {-1.f, 2, "-1.0"},
               {-0.5f, 2, "-0.5"}, {0.f, 2, "0.0"}, {1.f, 2, "1.0"}};
  for (const Case& c : cases) EXPECT_EQ(detail::GLABXY(c.v, 0, 0, c.iax), c.text) << c.v;
  LABDIG(1, "x");
  EXPECT_EQ(detail::GLABXY(10.f, 0, 0, 1), "10.0");
  finish();
}

TEST_F(AxisSystemTest, RaisedAndLoweredPartsOfANameStayClearOfTheLabels) {
  // With the exponent characters switched on for texts, "m[2" raises its 2 by 0.4 h and
  // "A]0" lowers its 0 by 0.48 h: each name moves away from its labels by as much, so its
  // ink comes no nearer to them than that of the plain names "m2" and "A0".
  Box x[2], y[2];
  for (int marked = 0; marked < 2; ++marked) {
    if (marked == 1) {
      METAFL("HPA4");
      MIRINI();
    }
    COMPLX();
    NAME(marked ? "m[2" : "m2", "x");
    NAME(marked ? "A]0" : "A0", "y");
    detail::state().text.exponentMode = 1;
    openExample();
    const auto s = finish();
    x[marked] = inkOf(segmentsIn(s, 350, 1515, 2349, 1600));
    y[marked] = inkOf(segmentsIn(s, 0, 276, 180, 1425));
  }
  EXPECT_NEAR(x[1].top, x[0].top, 1.f);
  EXPECT_NEAR(x[1].bottom, x[0].bottom + 14.f, 1.f);  // the baseline 0.4 h lower
  EXPECT_NEAR(y[1].right, y[0].right, 1.f);
  EXPECT_NEAR(y[1].left, y[0].left - 17.f, 1.f);  // the capital 0.48 h further out
}

TEST_F(AxisSystemTest, BackgroundIsFilledBeforeTheAxesInItsOwnColour) {
  SETCLR(1);
  AXSBGD(3);
  openExample();
  const auto s = finish();
  const auto fill = segmentsIn(s, 350, 276, 2349, 1425);
  int filled = 0;
  std::size_t lastFill = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].pen == 3) ++filled, lastFill = i;
  EXPECT_GT(filled, 100);
  const Box b = inkOf(fill);
  EXPECT_EQ(b.left, 350.f);
  EXPECT_EQ(b.bottom, 1425.f);
  // After the fill the axes are drawn in the colour that was current before it.
  ASSERT_LT(lastFill + 1, s.size());
  EXPECT_EQ(s[lastFill + 1].pen, 1);
}

TEST_F(AxisSystemTest, ScalingErrorsKeepLevelOneOtherWarningsDrawOn) {
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  EXPECT_EQ(printed([] { GRAF(5.f, 5.f, 5.f, 1.f, -1.f, 1.f, -1.f, 0.f); }),
            " <<<< Warning  10: Begin and end of scaling are equal in GRAF!\n"
            " <<<< Warning  50: Incorrect sign for step in GRAF!\n"
            " <<<< Warning   9: Step equal zero in GRAF!\n");
  EXPECT_EQ(detail::state().core.level, 1);
  const float x[] = {0.f, 1.f};
  EXPECT_EQ(printed([&] { CURVE(x, x, 2); }),
            " <<<< Warning   3: Incorrect level in CURVE!   (   1)\n");

  EXPECT_EQ(printed([] { GRAF(0.f, 10.f, 12.f, 2.f, 1.f, -1.f, 1.f, 0.5f); }),
            " <<<< Warning  12: Startlabel out of scaling in GRAF!\n"
            " <<<< Warning  50: Incorrect sign for step in GRAF!\n");
  EXPECT_EQ(detail::state().core.level, 2);
  ENDGRF();
  EXPECT_EQ(detail::state().core.level, 1);
  EXPECT_EQ(printed([] { GRAF(0.f, 10.f, 0.f, -2.f, -1.f, 1.f, -1.f, 0.5f); }),
            " <<<< Warning  50: Incorrect sign for step in GRAF!\n");
  EXPECT_EQ(printed([] { GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f); }),
            " <<<< Warning   3: Incorrect level in GRAF!   (   2)\n");
  const auto s = finish();
  // The backwards step draws the x axis line but no regular x ticks or labels.
  EXPECT_GE(countSegments(s, 350, 1425, 2349, 1425), 1);
  EXPECT_TRUE(segmentsIn(s, 340, 1426, 2360, 1520).empty());
}

TEST_F(AxisSystemTest, NoTicksAtAllWithTickCountZero) {
  TICKS(0, "X");
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  const auto s = finish();
  for (float x : kLabelX) EXPECT_EQ(countSegments(s, x, 1425, x, 1449), 0) << x;
  EXPECT_FALSE(segmentsIn(s, 340, 1460, 2400, 1520).empty());  // the labels stay
}

TEST_F(AxisSystemTest, LogarithmicAxisTicksEveryDecadeAndItsSubdivisions) {
  detail::state().axis.axes[0].scaling = 1;
  TICKS(10, "X");
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 3.f, 0.f, 1.f, -1.f, 1.f, -1.f, 0.5f);
  const auto s = finish();
  for (float x : {350.f, 1016.f, 1683.f, 2349.f}) EXPECT_EQ(countSegments(s, x, 1425, x, 1449), 1);
  // 2, 3 and 9 in the first decade: 350 + nint(666.33 * log10(m)).
  for (float x : {551.f, 668.f, 986.f}) EXPECT_EQ(countSegments(s, x, 1425, x, 1441), 1) << x;
}

TEST_F(AxisSystemTest, CentringShiftsTheWholeSystemOntoThePageMiddle) {
  detail::state().axis.centring = 1;
  openExample();
  // Left: ticks 24, label distance 24 and "-1.0" 140 wide; right: ticks 24; bottom:
  // ticks 24, label distance 24, height 36; top: ticks 24.
  // x: (2969 - 2000 - 188 - 24) / 2 + 188 - 350; y: (1150 + 2099 + 24 + 84) / 2 - 84 - 1425.
  EXPECT_EQ(detail::state().page.originShiftX, 216.f);
  EXPECT_EQ(detail::state().page.originShiftY, 169.f);
  EXPECT_EQ(detail::state().axis.centring, 2);
  EXPECT_EQ(detail::state().axis.clipLeft, 351 + 216);
  const auto s = finish();
  EXPECT_GE(countSegments(s, 566, 1594, 2565, 1594), 1);
}

TEST_F(AxisSystemTest, LinesAlternateTheirDirection) {
  detail::RVLINE(100, 100, 200, 100);
  detail::RVLINE(100, 100, 200, 100);
  const auto s = finish();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].x1, 100.f);
  EXPECT_EQ(s[0].x2, 200.f);
  EXPECT_EQ(s[1].x1, 200.f);
  EXPECT_EQ(s[1].x2, 100.f);
}

TEST_F(AxisSystemTest, TitleStandsAboveTheAxisSystemUnderlined) {
  COMPLX();
  TITLIN("Damped Vibration", -3);
  openExample();
  EXPECT_EQ(printed([] {}), "");
  TITLE();
  const int w = NLMESS("Damped Vibration");
  const int x = 350 + (2000 - w) / 2;
  const auto s = finish();
  EXPECT_EQ(countSegments(s, x - 18.f, 156, static_cast<float>(x + w + 18), 156), 1);
  const Box ink = inkOf(segmentsIn(s, 0, 100, 2969, 155));
  EXPECT_GE(ink.top, 113.f);
  EXPECT_GE(ink.left, static_cast<float>(x));
  EXPECT_LE(ink.right, static_cast<float>(x + w));
}

TEST_F(AxisSystemTest, TitleNeedsAnAxisSystem) {
  TITLIN("abc", 1);
  EXPECT_EQ(printed([] { TITLE(); }), " <<<< Warning   3: Incorrect level in TITLE!   (   1)\n");
  EXPECT_TRUE(finish().empty());
}

TEST_F(AxisSystemTest, GridLinesAtTheLabelsOffTheAxisLines) {
  openExample();
  SETCLR(5);
  GRID(1, 1);
  const auto s = finish();
  auto inPen5 = [&](float x1, float y1, float x2, float y2) {
    std::vector<Segment> grid;
    for (const Segment& g : s)
      if (g.pen == 5) grid.push_back(g);
    return countSegments(grid, x1, y1, x2, y2);
  };
  for (float x : {750.f, 1150.f, 1549.f, 1949.f}) EXPECT_EQ(inPen5(x, 1424, x, 277), 1) << x;
  for (float y : {1138.f, 851.f, 563.f}) EXPECT_EQ(inPen5(351, y, 2348, y), 1) << y;
  int pen5 = 0;
  for (const Segment& g : s) pen5 += g.pen == 5;
  EXPECT_EQ(pen5, 7);  // those on the axis lines are clipped away
}

TEST_F(AxisSystemTest, GridCountsPerAxis) {
  openExample();
  SETCLR(5);
  GRID(2, 0);
  SETCLR(6);
  EXPECT_EQ(printed([] { GRID(-1, 1); }),
            " <<<< Warning   2: Incorrect parameter in GRID!   (  -1)\n");
  const auto s = finish();
  int vertical5 = 0, horizontal5 = 0, vertical6 = 0, horizontal6 = 0;
  for (const Segment& g : s) {
    const bool v = g.x1 == g.x2 && std::fabs(g.y1 - g.y2) > 1000.f;
    const bool h = g.y1 == g.y2 && std::fabs(g.x1 - g.x2) > 1900.f;
    if (g.pen == 5) vertical5 += v, horizontal5 += h;
    if (g.pen == 6) vertical6 += v, horizontal6 += h;
  }
  EXPECT_EQ(vertical5, 9);  // 10 intervals, the two on the axis lines clipped
  EXPECT_EQ(horizontal5, 0);
  EXPECT_EQ(vertical6, 0);
  EXPECT_EQ(horizontal6, 3);
}

}  // namespace
}  // namespace miralt::testing
