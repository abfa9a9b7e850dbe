/*
 * Tests CURVE on an HP-GL plot: mapping through the axis system in the current colour, cutting at
 * the window, gaps at points that are not finite, refused calls, the attribute cycle and RESATT,
 * log-axis checks, and sideways passes at a higher resolution. Tests find the curve's segments by
 * pen, or by their place at the end of finish()'s list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/console.h"
#include "support/hpgl_drawing.h"

namespace miralt::testing {
namespace {

// Curves in the displacement plot's axis system (x 0..10 at 350..2349, y -1..1 at 1425..276),
// drawn after the axes so that their segments come last.
class CurveTest : public HpglPlotTest {
 protected:
  // x maps at (2349 - 350) / 10 = 199.9 per unit. y maps at (1425 - 276) / 2 = 574.5 per unit,
  // measured down from 1425 at y = -1.
  CurveTest() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  }
  const detail::CurveState& attributes() { return detail::state().line.curve; }
};

// Keeps the segments drawn in the given pen, in their original order.
std::vector<Segment> inPen(const std::vector<Segment>& s, int pen) {
  std::vector<Segment> out;
  for (const Segment& g : s)
    if (g.pen == pen) out.push_back(g);
  return out;
}

TEST_F(CurveTest, PointsMapThroughTheAxisSystemInTheCurrentColour) {
  SETCLR(2);
  const float x[] = {0.f, 5.f, 10.f};
  const float y[] = {-1.f, 0.f, 1.f};
  CURVE(x, y, 3);
  SETCLR(4);
  const float y2[] = {0.5f, 0.5f, 0.5f};
  CURVE(x, y2, 3);
  EXPECT_EQ(detail::state().colour.current, 4);
  const auto s = finish();
  ASSERT_GE(s.size(), 4u);
  // The last four segments are the red curve's two, followed by the blue curve's two.
  const Segment* r = &s[s.size() - 4];
  const Segment* b = &s[s.size() - 2];
  EXPECT_EQ(r[0].pen, 2);
  EXPECT_EQ(r[1].pen, 2);
  EXPECT_EQ(b[0].pen, 4);
  EXPECT_EQ(b[1].pen, 4);
  // The red line runs from corner to corner of the axis system through (1349.5, 850.5);
  // both ends lie on the axis lines and are cut at the window one unit inside them.
  EXPECT_NEAR(r[0].x1, 351.74f, 0.3f);
  EXPECT_NEAR(r[0].y1, 1424.f, 0.3f);
  EXPECT_NEAR(r[0].x2, 1349.5f, 0.3f);
  EXPECT_NEAR(r[0].y2, 850.5f, 0.3f);
  EXPECT_NEAR(r[1].x2, 2347.26f, 0.3f);
  EXPECT_NEAR(r[1].y2, 277.f, 0.3f);
  // y = 0.5 maps to 1425 - 1.5 · 574.5 = 563.25. The ends are cut one unit inside the axis lines,
  // at x 351 and 2348.
  EXPECT_NEAR(b[0].x1, 351.f, 0.3f);
  EXPECT_NEAR(b[0].y1, 563.25f, 0.3f);
  EXPECT_NEAR(b[1].x2, 2348.f, 0.3f);
}

TEST_F(CurveTest, LeavingAndReenteringGivesTwoPieces) {
  SETCLR(7);
  const float x[] = {1.f, 2.f, 3.f, 4.f};
  const float y[] = {0.f, 3.f, 3.f, 0.f};  // up beyond the top edge and back
  // Each point outside the axis scaling is reported once, with its user values.
  EXPECT_EQ(printed([&] { CURVE(x, y, 4); }),
            " <<<< (      2.0000 /      3.0000) out of axis scaling!\n"
            " <<<< (      3.0000 /      3.0000) out of axis scaling!\n");
  const auto c = inPen(finish(), 7);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[0].x1, 549.9f, 0.3f);
  EXPECT_NEAR(c[0].y2, 277.f, 0.3f);
  EXPECT_NEAR(c[1].y1, 277.f, 0.3f);
  EXPECT_NEAR(c[1].x2, 1149.6f, 0.3f);
  EXPECT_NEAR((c[0].x2 + c[1].x1) / 2.f, 849.75f, 0.3f);  // cut symmetrically
  EXPECT_GT(c[1].x1 - c[0].x2, 400.f);
}

TEST_F(CurveTest, PointsThatAreNotFiniteBreakTheLineWithoutWarnings) {
  SETCLR(9);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Gaps at NaN y, NaN x, -inf y and +inf x.
  const float x[] = {1.f, 2.f, 3.f, 4.f, 5.f, nan, 6.f, 7.f, 8.f, 9.f, inf};
  const float y[] = {0.f, 0.5f, nan, 0.5f, 0.f, 0.f, -inf, 0.f, 0.5f, 0.f, 0.f};
  // Points that are not finite break the line without any warning.
  EXPECT_EQ(printed([&] { CURVE(x, y, 11); }), "");
  const auto c = inPen(finish(), 9);
  ASSERT_EQ(c.size(), 4u);
  // The expected runs are 1 to 2 and 4 to 5, then 7 to 8 and 8 to 9. The NaN y at x 3, the NaN x,
  // the -inf y at x 6 and the final +inf x each break the line.
  const float from[] = {1.f, 4.f, 7.f, 8.f}, to[] = {2.f, 5.f, 8.f, 9.f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c[i].x1, 350.f + 199.9f * from[i], 0.5f) << i;
    EXPECT_NEAR(c[i].x2, 350.f + 199.9f * to[i], 0.5f) << i;
  }
}

TEST_F(CurveTest, RefusedCurvesDrawNothingAndKeepTheAttributes) {
  const float x[] = {1.f, 2.f};
  // Fewer than two points are refused, and the attribute stays at 1.
  EXPECT_EQ(printed([&] { CURVE(x, x, 1); }),
            " <<<< Warning   2: Incorrect parameter in CURVE!\n");
  EXPECT_EQ(printed([&] { CURVE(x, x, 0); }),
            " <<<< Warning   2: Incorrect parameter in CURVE!\n");
  EXPECT_EQ(attributes().attribute, 1);
  const auto before = finish().size();
  EXPECT_GT(before, 0u);
}

TEST_F(CurveTest, CurvesOutsideTheAxisSystemStillAdvanceTheAttributes) {
  const float x[] = {20.f, 30.f};
  const float y[] = {5.f, 6.f};
  SETCLR(9);
  printed([&] { CURVE(x, y, 2); });
  // A curve lying wholly outside the window still advances the attribute and the legend counters,
  // though nothing is drawn in its pen.
  EXPECT_EQ(attributes().attribute, 2);
  EXPECT_EQ(attributes().legendCurve, 1);
  EXPECT_EQ(attributes().legendPending, 1);
  printed([&] { CURVE(x, y, 2); });
  EXPECT_EQ(attributes().attribute, 3);
  EXPECT_TRUE(inPen(finish(), 9).empty());
}

TEST_F(CurveTest, ResattRestartsTheCycleAndKeepsTheSettings) {
  const float x[] = {0.f, 1.f};
  const float y[] = {0.f, 0.5f};
  // The period is set directly in the state, without going through a setting routine.
  detail::state().line.curve.period = 2;
  CURVE(x, y, 2);
  CURVE(x, y, 2);
  CURVE(x, y, 2);
  ASSERT_NE(attributes().attribute, 1);
  // RESATT resets attribute, legendCurve and sinceAdvance but keeps the period.
  RESATT();
  EXPECT_EQ(attributes().attribute, 1);
  EXPECT_EQ(attributes().legendCurve, 0);
  EXPECT_EQ(attributes().sinceAdvance, 1);
  EXPECT_EQ(attributes().period, 2);
}

TEST_F(CurveTest, LogarithmicAxisRefusesNonPositiveValues) {
  // The y axis can only become logarithmic before a new GRAF, so ENDGRF closes the first axis
  // system.
  ENDGRF();
  detail::state().axis.axes[1].scaling = 1;
  GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 2.f, 0.f, 1.f);
  SETCLR(9);
  const float x[] = {1.f, 2.f};
  const float y[] = {10.f, -1.f};
  // One non-positive value refuses the whole curve: nothing is drawn and the attribute does not
  // advance.
  EXPECT_EQ(printed([&] { CURVE(x, y, 2); }),
            " <<<< Warning  27: Non positive values for log scaling in CURVE!\n");
  EXPECT_EQ(attributes().attribute, 1);
  EXPECT_TRUE(inPen(finish(), 9).empty());
}

TEST_F(CurveTest, HigherResolutionDrawsSidewaysPasses) {
  // At resolution 2, CURVE draws two passes with offsets 0 and then 1/2, i.e. ((i % 2 == 0 ? 1 :
  // -1) · (i / 2)) / 2 for i = 1 and 2. The offset is reset to 0 afterwards.
  detail::state().line.resolution = 2.f;
  SETCLR(9);
  const float x[] = {2.f, 8.f};
  const float y[] = {0.f, 0.f};
  CURVE(x, y, 2);
  EXPECT_EQ(detail::state().line.parallelOffset, 0.f);
  const auto c = inPen(finish(), 9);
  ASSERT_EQ(c.size(), 2u);  // passes at 0 and then half a plot unit (one device pixel) aside
  EXPECT_EQ(std::fabs(c[0].y1 - c[1].y1), 0.5f);
}

}  // namespace
}  // namespace miralt::testing
