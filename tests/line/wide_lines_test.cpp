/*
 * Checks that a wide line is drawn as its centre stroke plus parallel outline strokes, through the
 * points a fixture device records. Each test sets the width with LINWID and draws with polyline,
 * LINE or QQLCAP, then inspects device.points. It covers no outlines at width 1, butt, square and
 * round caps, mitre and bevel joins, closed lines, clipping at the window edge and dashing.
 * device.points accumulates across calls, so a test that draws twice clears it in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "line/line_fixture.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"
#include "miralt.h"

namespace miralt::detail {
namespace {

using testing::DevicePoint;

class WideLinesTest : public miralt::testing::LineTest {
 protected:
  // True when some recorded point lies within the tolerance of (x, y) in each coordinate
  // separately, a square box rather than a circle.
  bool hasPoint(float x, float y, float tolerance = 1e-3f) const {
    return std::any_of(device.points.begin(), device.points.end(), [&](const DevicePoint& p) {
      return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
    });
  }
  // Largest f over all recorded points, or -1e30 when none were recorded; a negated f yields a
  // minimum, as the clipping test does.
  float maxOf(float (*f)(const DevicePoint&)) const {
    float m = -1e30f;
    for (const DevicePoint& p : device.points) m = std::max(m, f(p));
    return m;
  }
};

TEST_F(WideLinesTest, ThinLinesHaveNoOutlines) {
  LINWID(1);
  polyline({{100, 500}, {300, 500}});
  // A width of 1 records only the two end points of the single stroke.
  EXPECT_EQ(device.points.size(), 2u);
}

TEST_F(WideLinesTest, ButtEndsFillTheWidthWithOutlines) {
  LINWID(10);
  polyline({{100, 500}, {300, 500}});
  std::set<float> offsets;
  for (const DevicePoint& p : device.points) {
    EXPECT_GE(p.x, 100.f - 1e-3f);
    EXPECT_LE(p.x, 300.f + 1e-3f);
    // fabs folds both sides of the centre line together, and rounding to thousandths removes float
    // noise so the set compares exactly.
    offsets.insert(std::fabs(std::round((p.y - 500.f) * 1000.f) / 1000.f));
  }
  // Outlines every 1.5 units out from the centre, with a last one at the half width 5.
  EXPECT_EQ(offsets, (std::set<float>{0.f, 1.5f, 3.f, 4.5f, 5.f}));
  EXPECT_TRUE(hasPoint(300, 495) && hasPoint(300, 505) && hasPoint(100, 495));
}

TEST_F(WideLinesTest, CapModes) {
  LINWID(10);
  // How far a point reaches beyond the right end (reach) or before the left end (back).
  const auto reach = [](const DevicePoint& p) { return p.x - 300.f; };
  const auto back = [](const DevicePoint& p) { return 100.f - p.x; };

  state().line.capMode = 2;  // projecting square, centre line included
  polyline({{100, 500}, {300, 500}});
  EXPECT_FLOAT_EQ(maxOf(reach), 5.f);
  EXPECT_FLOAT_EQ(maxOf(back), 5.f);
  EXPECT_TRUE(hasPoint(305, 500) && hasPoint(95, 500) && hasPoint(305, 495));

  device.points.clear();
  state().line.capMode = 1;  // round: half circles around the ends
  polyline({{100, 500}, {300, 500}});
  EXPECT_GT(maxOf(reach), 4.f);
  EXPECT_GT(maxOf(back), 4.f);
  for (const DevicePoint& p : device.points) {
    // Clamping x to [100, 300] gives the nearest point of the centre segment, so every point must
    // lie in the capsule of radius 5 around it.
    const float end = p.x > 300.f ? 300.f : p.x < 100.f ? 100.f : p.x;
    EXPECT_LE(std::hypot(p.x - end, p.y - 500.f), 5.f + 1e-3f);
  }
}

TEST_F(WideLinesTest, RoundCapGeometry) {
  constexpr float kPi = 3.14159265f;
  float x = 500.f, y = 495.f;  // the pen on the left of a line ending at (500, 500) going right
  // The six arc points sit at angles -π/2 + kπ/7 for k = 1 to 6 around (500, 500), all with
  // positive cosine, and x, y are left at the sixth, 5π/14.
  QQLCAP(500.f, 500.f, 5.f, 0.f, x, y);
  ASSERT_EQ(device.points.size(), 6u);  // int(5π / 2.5) = 6 arc points
  for (const DevicePoint& p : device.points) {
    EXPECT_EQ(p.pen, 2);
    EXPECT_NEAR(std::hypot(p.x - 500.f, p.y - 500.f), 5.f, 1e-4f);
    EXPECT_GT(p.x, 500.f);  // in front of the end
  }
  EXPECT_NEAR(x, 500.f + 5.f * std::cos(5.f * kPi / 14.f), 1e-4f);
  EXPECT_NEAR(y, 500.f + 5.f * std::sin(5.f * kPi / 14.f), 1e-4f);
  device.points.clear();
  // int(2π / 2.5) = 2 steps, and the test expects no points at all.
  QQLCAP(500.f, 500.f, 2.f, 0.f, x, y);  // too small for three arc steps
  EXPECT_TRUE(device.points.empty());
}

TEST_F(WideLinesTest, MitreJoinsAndBevels) {
  LINWID(10);
  polyline({{100, 500}, {300, 500}, {300, 700}});  // right angle
  EXPECT_TRUE(hasPoint(305, 495));                  // outer mitre corner
  EXPECT_FALSE(hasPoint(295, 505));                 // inner side is bevelled, no spike
  // Instead of an inner spike the inner corner is cut by the points (295, 500) and (300, 505).
  EXPECT_TRUE(hasPoint(295, 500) && hasPoint(300, 505));

  device.points.clear();
  polyline({{100, 500}, {300, 500}, {100, 510}});  // turning almost back: bevelled
  // However sharp the turn, nothing reaches more than half the width beyond the turning point.
  EXPECT_LE(maxOf([](const DevicePoint& p) { return p.x; }), 305.f);
}

TEST_F(WideLinesTest, ClosedLinesAreJoinedAllRound) {
  LINWID(10);
  polyline({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
  // Outer mitre corners everywhere, the closing corner included; no ends across the line.
  EXPECT_TRUE(hasPoint(95, 95) && hasPoint(205, 95) && hasPoint(205, 205) && hasPoint(95, 205));
  // An open line would put end points across it at the start; the closed square has none.
  EXPECT_FALSE(hasPoint(100, 95) || hasPoint(95, 100));
}

TEST_F(WideLinesTest, OutlinesAreClippedAndDashesKept) {
  LINWID(10);
  polyline({{100, 2}, {300, 2}});
  // Half width 5 around y = 2 would reach -3; the lowest recorded y must be at least 0.
  EXPECT_GE(-maxOf([](const DevicePoint& p) { return -p.y; }), 0.f);
  EXPECT_TRUE(hasPoint(300, 7));

  device.points.clear();
  // Every point not recorded with pen 3 must lie in the dashes 0 to 10 or 20 to 30, so the
  // outlines keep the dash pattern.
  LINTYP(2);
  LINE(0, 500, 35, 500);
  QQSTRK();
  for (const DevicePoint& p : device.points) {
    EXPECT_TRUE(p.pen == 3 || p.x <= 10.f || (p.x >= 20.f && p.x <= 30.f)) << p.x;
  }
  EXPECT_TRUE(hasPoint(30, 495) && hasPoint(20, 505) && hasPoint(10, 505));
}

}  // namespace
}  // namespace miralt::detail
