// Logarithmic axes, automatic scaling, clipping modes and double-precision data, read back
// from the HP-GL file the library wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "axis/labels.h"
#include "support/console.h"
#include "support/hpgl_drawing.h"

namespace miralt::testing {
namespace {

class ScalingSettingsTest : public HpglPlotTest {
 protected:
  ScalingSettingsTest() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
  }
};

bool near(float a, float b, float tolerance = 0.6f) { return std::fabs(a - b) <= tolerance; }

// x positions of the vertical ticks of the given length hanging below the lower x axis.
std::vector<float> ticksBelow(const std::vector<Segment>& s, float axisY, float length) {
  std::vector<float> xs;
  for (const Segment& g : s) {
    if (!near(g.x1, g.x2) || !near(std::fabs(g.y2 - g.y1), length)) continue;
    if (!near(std::fmin(g.y1, g.y2), axisY)) continue;
    xs.push_back(g.x1);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return near(a, b); }),
           xs.end());
  return xs;
}

TEST_F(ScalingSettingsTest, LogLogDecadesSitAtEqualDistances) {
  AXSTYP("LOG", "XY");
  GRAF(0, 3, 0, 1, 0, 2, 0, 1);  // exponents: x from 1 to 1000, y from 1 to 100
  const int decade = NXPOSN(10.f) - NXPOSN(1.f);
  EXPECT_NEAR(decade, 1999 / 3, 1);
  EXPECT_NEAR(NXPOSN(100.f) - NXPOSN(10.f), decade, 1);
  EXPECT_EQ(NXPOSN(1000.f), 2349);
  EXPECT_EQ(NYPOSN(10.f), 1425 - 1149 / 2);
  // A curve takes plain values.
  const float x[] = {10.f, 100.f}, y[] = {10.f, 50.f};
  CURVE(x, y, 2);
  const std::vector<Segment> s = finish();
  EXPECT_EQ(countSegments(s, 350.f + 1999.f / 3.f, 850.5f, 350.f + 3998.f / 3.f,
                          1425.f - 1149.f / 2.f * std::log10(50.f)),
            1);

  const std::vector<float> major = ticksBelow(s, 1425.f, 24.f);
  ASSERT_EQ(major.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(major[k], 350.f + static_cast<float>(k) * 666.33f, 1.f);
  // Eight minor ticks in each decade, at the logarithms of 2 to 9.
  const std::vector<float> minor = ticksBelow(s, 1425.f, 16.f);
  ASSERT_EQ(minor.size(), 24u);
  for (int m = 2; m <= 9; ++m)
    EXPECT_NEAR(minor[m - 2], 350.f + 666.33f * std::log10(static_cast<float>(m)), 1.f) << m;
}

TEST_F(ScalingSettingsTest, NonPositiveValuesWarnOrTakeTheSubstitute) {
  AXSTYP("LOG", "X");
  GRAF(0.f, 3.f, 0.f, 1.f, 0.f, 10.f, 0.f, 2.f);
  const float x[] = {1.f, 0.f}, y[] = {1.f, 2.f};
  EXPECT_EQ(printed([&] { CURVE(x, y, 2); }),
            " <<<< Warning  27: Non positive values for log scaling in CURVE!\n");
  EXPECT_EQ(printed([] { EXPECT_EQ(NXPOSN(-3.f), 0); }),
            " <<<< Warning  27: Non positive values for log scaling in NXPOSN!\n");
  EXPECT_EQ(NYPOSN(0.f), 1425);  // the linear y axis takes zero
  LOGSUB(0.1f);
  EXPECT_EQ(printed([&] { EXPECT_EQ(NXPOSN(-3.f), NXPOSN(0.1f)); }), "");
  // Drawn as 0.1, a decade left of the axis: only the scaling check reports it.
  EXPECT_EQ(printed([&] { CURVE(x, y, 2); }),
            " <<<< (      0.0000 /      2.0000) out of axis scaling!\n");
  finish();
}

TEST_F(ScalingSettingsTest, LogLabelForms) {
  AXSTYP("LOG", "XY");
  LOGLAB("EXPO", "Y");
  GRAF(0.f, 3.f, 0.f, 1.f, 0.f, 3.f, 0.f, 1.f);
  EXPECT_EQ(detail::GLABXY(2.f, 2, 1, 1), "10[2");  // "10" with the exponent raised
  EXPECT_EQ(detail::GLABXY(2.f, 2, 1, 2), "2");
  detail::state().axis.axes[1].logLabelForm = 2;  // as LOGLAB("VALUE", "Y") before GRAF
  EXPECT_EQ(detail::GLABXY(2.f, 2, 1, 2), "100");
  finish();
}

TEST_F(ScalingSettingsTest, AutomaticRangeFromTheRecordedData) {
  // Two calls widen the record; only the x axis is scaled automatically.
  const float x1[] = {0.f, 2.f}, x2[] = {5.f, 7.3f}, y[] = {0.5f, 0.7f};
  AUTSCL(x1, y, 2);
  AUTSCL(x2, y, 2);
  AUTAXS("X");
  GRAF(100.f, 200.f, 100.f, 50.f, -1.f, 1.f, -1.f, 0.5f);  // x replaced, y kept
  float a = 0.f, e = 0.f, first = 0.f, step = 0.f;
  GETSCL(a, e, first, step, "X");
  EXPECT_EQ(a, 0.f);
  EXPECT_EQ(e, 7.3f);
  EXPECT_EQ(first, 0.f);
  EXPECT_EQ(step, 1.f);
  for (int k = 0; k <= 7; ++k)
    EXPECT_EQ(detail::GLABXY(static_cast<float>(k), k, 0, 1), std::to_string(k));
  GETSCL(a, e, first, step, "Y");
  EXPECT_EQ(a, -1.f);
  EXPECT_EQ(step, 0.5f);
  // The next axis system starts a new record, here in double precision.
  ENDGRF();
  const double dx[] = {0.0, 1.0}, dy[] = {0.0, 1.0};
  AUTSCL(dx, dy, 2);
  GRAF(100.f, 200.f, 100.f, 50.f, -1.f, 1.f, -1.f, 0.5f);
  GETSCL(a, e, first, step, "X");
  EXPECT_EQ(e, 1.f);
  EXPECT_FLOAT_EQ(step, 0.2f);
  finish();
}

TEST_F(ScalingSettingsTest, AutomaticLogRangeWarnsOfNonPositiveExtremes) {
  AXSTYP("LOG", "XY");
  const float x[] = {0.f, 100.f}, y[] = {-5.f, -1.f};
  AUTSCL(x, y, 2);
  EXPECT_EQ(printed([] { GRAF(0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f); }),
            " <<<< Warning  23: Non positive minimum for log scaling (set to 0.1) in GRAF!\n"
            " <<<< Warning  23: Non positive minimum for log scaling (set to 0.1) in GRAF!\n"
            " <<<< Warning  24: Non positive maximum for log scaling (set to 1.0) in GRAF!\n");
  float a = 0.f, e = 0.f, first = 0.f, step = 0.f;
  GETSCL(a, e, first, step, "X");
  EXPECT_EQ(a, -1.f);
  EXPECT_EQ(e, 2.f);
  finish();
}

TEST_F(ScalingSettingsTest, ClippingModesAndMargin) {
  // A horizontal line from x = -5 to 15 across an axis system from 0 to 10 (350 to 2349).
  auto across = [](float y) {
    const float x[] = {-5.f, 15.f}, ys[] = {y, y};
    CURVE(x, ys, 2);
  };
  CLPMRG(100);
  GRAF(0, 10, 0, 2, -1, 1, -1, 1);
  SETCLR(5);
  across(0.5f);  // the margin widens the rectangle by 100 units on each side
  CLPMOD("NONE");
  across(0.f);
  CLPCIR(1350, 850, 200);
  CLPMOD("CIRCLE");
  across(0.f);
  std::vector<Segment> curves;
  for (const Segment& g : finish())
    if (g.pen == 5) curves.push_back(g);
  ASSERT_GE(curves.size(), 3u);
  EXPECT_NEAR(std::fmin(curves[0].x1, curves[0].x2), 250.f, 0.6f);
  EXPECT_NEAR(std::fmax(curves[0].x1, curves[0].x2), 2449.f, 0.6f);
  // Unclipped, the line reaches the page's edges.
  EXPECT_NEAR(std::fmin(curves[1].x1, curves[1].x2), 0.f, 0.6f);
  EXPECT_NEAR(std::fmax(curves[1].x1, curves[1].x2), 2969.f, 0.6f);
  for (std::size_t i = 2; i < curves.size(); ++i) {
    EXPECT_NEAR(std::fmin(curves[i].x1, curves[i].x2), 1150.f, 1.f);
    EXPECT_NEAR(std::fmax(curves[i].x1, curves[i].x2), 1550.f, 1.f);
  }
}

TEST_F(ScalingSettingsTest, DoubleDataDrawTheSameAsSingle) {
  GRAF(0, 10, 0, 2, -1, 1, -1, 1);
  constexpr int n = 1000;  // more than one piece of the narrowing buffer
  std::vector<double> dx(n), dy(n);
  std::vector<float> fx(n), fy(n);
  for (int i = 0; i < n; ++i) {
    dx[i] = i * 0.01;
    dy[i] = std::sin(dx[i]);
    fx[i] = static_cast<float>(dx[i]);
    fy[i] = static_cast<float>(dy[i]);
  }
  SETCLR(2);
  CURVE(fx.data(), fy.data(), n);
  SETCLR(3);
  CURVE(dx.data(), dy.data(), n);
  std::vector<Segment> single, twice;
  for (const Segment& g : finish()) (g.pen == 2 ? single : twice).push_back(g);
  twice.erase(std::remove_if(twice.begin(), twice.end(), [](const Segment& g) { return g.pen != 3; }),
              twice.end());
  ASSERT_GT(single.size(), 500u);
  ASSERT_EQ(single.size(), twice.size());
  for (std::size_t i = 0; i < single.size(); ++i) {
    EXPECT_EQ(single[i].x1, twice[i].x1);
    EXPECT_EQ(single[i].y2, twice[i].y2);
  }
}

}  // namespace
}  // namespace miralt::testing
