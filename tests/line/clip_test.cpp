#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "line/geometry.h"
#include "line/line_fixture.h"
#include "line/pipeline.h"

namespace miralt::detail {
namespace {

using testing::Trace;
using ClipTest = miralt::testing::LineTest;

// The window of an axis system with the default clipping margin.
void axisWindow() { ClipTest::setWindow(351, 277, 2348, 1424); }

TEST_F(ClipTest, RectangleWindow) {
  axisWindow();
  struct Case {
    const char* what;
    std::initializer_list<std::pair<float, float>> points;
    Trace expected;
  } cases[] = {
      {"inside", {{400, 300}, {500, 400}}, {"M 400 300", "D 500 400"}},
      {"wholly left", {{100, 300}, {300, 1000}}, {}},
      {"wholly below, crossing x", {{100, 1500}, {3000, 1600}}, {}},
      {"past a corner", {{300, 300}, {400, 200}}, {}},
      {"leaving", {{400, 300}, {400, 100}}, {"M 400 300", "D 400 277"}},
      {"entering", {{2500, 500}, {2000, 500}}, {"M 2348 500", "D 2000 500"}},
      {"through", {{0, 1000}, {3000, 1000}}, {"M 351 1000", "D 2348 1000"}},
      {"through a corner region", {{251, 177}, {451, 377}}, {"M 351 277", "D 451 377"}},
      {"0.0005 outside counts inside", {{2000, 900}, {2348.0005f, 900}},
       {"M 2000 900", "D 2348.000488 900"}},
      {"leaves and re-enters",
       {{400, 300}, {400, 200}, {500, 200}, {500, 300}},
       {"M 400 300", "D 400 277", "M 500 277", "D 500 300"}},
  };
  for (const Case& c : cases) {
    device.points.clear();
    polyline(c.points);
    EXPECT_EQ(trace(), c.expected) << c.what;
  }
}

// The runs between the clipped segments reach the device as whole polylines, the one after
// a re-entry continuing from the edge point; each drawn point counts as a vector.
TEST_F(ClipTest, RunsInsideTheWindowGoWhole) {
  axisWindow();
  polyline({{400, 300}, {450, 300}, {400, 200}, {500, 200}, {500, 300}, {550, 350}, {600, 300}});
  EXPECT_EQ(trace(), (Trace{"M 400 300", "D 450 300", "D 438.5 277", "M 500 277", "D 500 300",
                            "D 550 350", "D 600 300"}));
  ASSERT_EQ(device.polylines.size(), 2u);
  EXPECT_EQ(device.polylines[0].size, 2u);
  EXPECT_FALSE(device.polylines[0].continues);
  EXPECT_EQ(device.polylines[1].size, 2u);
  EXPECT_TRUE(device.polylines[1].continues);
  EXPECT_EQ(state().device.vectorCount, 5);
}

TEST_F(ClipTest, PointCodes) {
  struct Case {
    float x, y;
    int kx, ky, kout;
  } cases[] = {
      {500, 500, 2, 2, 0},   {350.9995f, 500, 2, 2, 0}, {350.99f, 500, 1, 2, 1},
      {2349, 500, 3, 2, 1},  {100, 100, 1, 1, 2},       {3000, 2000, 3, 3, 2},
  };
  axisWindow();
  for (const Case& c : cases) {
    int kx, ky, kout;
    CHKVAL(c.x, c.y, kx, ky, kout, 351, 277, 2348, 1424);
    EXPECT_EQ(kx, c.kx) << c.x;
    EXPECT_EQ(ky, c.ky) << c.y;
    EXPECT_EQ(kout, c.kout);
    EXPECT_EQ(JQQCLP(c.x, c.y), c.kout != 0);
  }
}

// The first point outside, found four at a time, is the first that JQQCLP calls outside:
// points on and just beyond the edges, not numbers, infinities, from every start.
TEST_F(ClipTest, FirstOutsideIsTheFirstJqqclpRefuses) {
  axisWindow();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float xs[] = {500.f, 350.9995f, 350.99f, 2348.0005f, 2348.01f, nan, inf, -inf, 1000.f};
  const float ys[] = {500.f, 276.9995f, 276.99f, 1424.0005f, 1424.01f, nan, inf, -inf, 800.f};
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> pick(0, 8), inside(0, 3);
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<float> x(23), y(23);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const bool plain = inside(rng) != 0;  // mostly inside, so runs reach past four
      x[i] = plain ? xs[0] : xs[pick(rng)];
      y[i] = plain ? ys[8] : ys[pick(rng)];
    }
    const int n = static_cast<int>(x.size());
    for (int from = 0; from <= n; ++from) {
      int expected = from;
      while (expected < n && !JQQCLP(x[expected], y[expected])) ++expected;
      ASSERT_EQ(firstOutside(x.data(), y.data(), from, n), expected) << trial << " " << from;
    }
  }
}

TEST_F(ClipTest, CircleWindow) {
  setCircle(500.f, 500.f, 100.f);
  const auto distance = [](const testing::DevicePoint& p) {
    return std::hypot(p.x - 500.f, p.y - 500.f);
  };
  // From the centre to twice the radius, and back.
  polyline({{500, 500}, {700, 500}});
  ASSERT_EQ(device.points.size(), 2u);
  EXPECT_EQ(device.points[1].pen, 2);
  EXPECT_NEAR(distance(device.points[1]), 100.f, 0.1f);
  device.points.clear();
  polyline({{500, 800}, {500, 500}});
  ASSERT_EQ(device.points.size(), 2u);
  EXPECT_EQ(device.points[0].pen, 3);
  EXPECT_NEAR(distance(device.points[0]), 100.f, 0.1f);
  EXPECT_EQ(trace()[1], "D 500 500");

  // Both ends outside: the chord, from the larger x.
  device.points.clear();
  polyline({{300, 520}, {700, 480}});
  ASSERT_EQ(device.points.size(), 2u);
  EXPECT_EQ(device.points[0].pen, 3);
  EXPECT_GT(device.points[0].x, device.points[1].x);
  EXPECT_NEAR(distance(device.points[0]), 100.f, 0.01f);
  EXPECT_NEAR(distance(device.points[1]), 100.f, 0.01f);

  // Outside without reaching the circle, on its line, or shorter than the tolerance.
  for (auto ends : {std::pair{std::pair{300.f, 300.f}, std::pair{700.f, 300.f}},
                    std::pair{std::pair{700.f, 500.f}, std::pair{800.f, 500.f}},
                    std::pair{std::pair{650.f, 500.f}, std::pair{650.05f, 500.f}}}) {
    device.points.clear();
    polyline({ends.first, ends.second});
    EXPECT_TRUE(device.points.empty()) << ends.first.first << " " << ends.first.second;
  }
}

TEST_F(ClipTest, LineAndEllipseIntersections) {
  float x[2], y[2];
  int n;
  CUTCRC(5.f, 5.f, -10.f, 3.f, 10.f, 3.f, x, y, n);  // horizontal
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(x[0], 4.f);
  EXPECT_FLOAT_EQ(x[1], -4.f);
  EXPECT_FLOAT_EQ(y[0], 3.f);
  CUTCRC(4.f, 2.f, 0.f, -9.f, 0.05f, 9.f, x, y, n);  // steep: taken as vertical at x = 0
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(y[0], 2.f);
  EXPECT_FLOAT_EQ(y[1], -2.f);
  CUTCRC(5.f, 5.f, -10.f, 5.f, 10.f, 5.f, x, y, n);  // tangent
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(x[0], 0.f, 1e-6f);
  CUTCRC(5.f, 5.f, 6.f, -9.f, 6.f, 9.f, x, y, n);  // vertical miss
  EXPECT_EQ(n, 0);
  CUTCRC(5.f, 5.f, -10.f, 6.f, 10.f, 7.f, x, y, n);  // miss
  EXPECT_EQ(n, 0);

  EXPECT_FLOAT_EQ(XCUT(0.f, 0.f, 10.f, 20.f, 5.f), 2.5f);
  EXPECT_FLOAT_EQ(XCUT(7.f, 3.f, 10.f, 3.f, 5.f), 7.f);  // horizontal: the first x
  EXPECT_FLOAT_EQ(YCUT(0.f, 0.f, 10.f, 20.f, 5.f), 10.f);
  EXPECT_FLOAT_EQ(YCUT(7.f, 3.f, 7.f, 9.f, 5.f), 3.f);  // vertical: the first y
}

}  // namespace
}  // namespace miralt::detail
